// A gift on the home screen that gives its coins as soon as it is pressed, and is gone. The save keeps no
// record of it, so it is not on the shipped map: it would be back at every start.
#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

class Box_ClearReward : public Component, public PressHandler {
public:
    void OnPress(const PointerEvent& event) override;

    Ref<SceneObject> button;
};
