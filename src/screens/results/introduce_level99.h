// The endless mode's introduction. Its object is also a Button, and a click anywhere on it closes it.
#pragma once

#include "engine/scene/component.h"

class IntroduceLevel99 : public Component {
protected:
    void Start() override;
};
