// A control that is pressed anywhere on the graphics that block the pointer on or below its object.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

class Button : public Component, public PressHandler {
public:
    Signal onClick;
    Signal onPress;
    Signal onRelease;  // however the press ends, and before onClick

    // The part that sinks while the button is held.
    Ref<SceneObject> face;

    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent&) override { Rise(); }
    void OnPressCanceled() override { Rise(); }
    void OnClick() override { onClick.Emit(); }

protected:
    void OnDisable() override { Rise(); }

private:
    void Rise();

    bool held = false;
};
