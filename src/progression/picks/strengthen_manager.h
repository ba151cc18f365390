// The panel that offers three picks. It holds the board from its creation until a pick is taken, and
// hands over to the next panel while more are owed.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class Text;

class StrengthenManager : public Component {
public:
    // `count` different numbers from 1 to `max` - 1.
    static std::vector<int> GetNum(int count, int max);
    void CloseSTUI();

    std::vector<Ref<SceneObject>> strengthenCards;  // each carries a StrengthenCard
    Ref<Text> timeText;

protected:
    void Awake() override;
    void Start() override;
};
