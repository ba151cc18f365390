// One entry of the lists from which a slot takes its relic. Its object has a child named "Lock".
#pragma once

#include "engine/scene/component.h"

class RelicsList : public Component {
public:
    explicit RelicsList(int num) : num(num) {}

    // Puts the relic into the slot whose list is open, unless it is not owned or is worn already.
    void ChooseRelics();

    int num;  // the relic on offer
};
