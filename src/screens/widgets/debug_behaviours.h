// Behaviours that only write to the debug log, for trying a scene out.
#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

class Text;

// Reads the local date and time in every step.
class CurrentTimeTest : public Component {
public:
    Ref<Text> currrentTimeText;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int year = 0;
    int month = 0;
    int day = 0;

private:
    void Update() override;
};

// Tells that a press has reached its object.
class testBox : public Component, public PressHandler {
public:
    void OnPress(const PointerEvent&) override;
};

// Tells that a button is bound.
class tttttttt : public Component {
public:
    void SetAccount();
};
