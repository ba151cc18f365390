// Pulses the Text on its object. A release anywhere starts the transition and closes the start screen.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

class TextAnim : public Component {
public:
    Ref<SceneObject> StartUI;

private:
    static constexpr Color colorV3{0, 0, 0, 2 / 255.f};  // the change in one step

    void Update() override;
    Sequence ChangeAnim();

    int timer = 0;
    bool isAdd = false;
};
