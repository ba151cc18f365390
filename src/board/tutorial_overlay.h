// An overlay for the tutorial's board: a tap on it steps the hero to the right.
#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

class Test : public Component, public PressHandler {
public:
    void OnRelease(const PointerEvent&) override { StartSequence(StepRight()); }

    Ref<SceneObject> mask;  // hidden while the step begins

private:
    Sequence StepRight();
};
