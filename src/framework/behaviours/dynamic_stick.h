// An on-screen joystick that appears where it is pressed. It belongs on a layer whose world units are
// screen pixels, and announces HANDLE_CONTROL when it is taken and let go.
#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace RVFramework {

class RVdynamicstick : public Component, public PressHandler, public DragHandler {
public:
    Ref<SceneObject> rect;   // where base and knob rest
    Ref<SceneObject> stick;  // the knob
    Ref<SceneObject> bg;     // the base
    float radius = 1;        // how far the knob may leave the base

    bool IsControlling() const { return _is_controlling; }
    // The knob's deflection, at most 1 long.
    Vec2 GetPos() const;

    void SetVisible(bool visible);
    void UpdateStickAndBgPos(Vec2 worldpos);
    void UpdateStickPos(Vec2 worldpos);

    void OnPress(const PointerEvent& touchInfo) override;
    void OnDrag(const PointerEvent& touchInfo) override;
    void OnRelease(const PointerEvent& touchInfo) override;
    void OnPressCanceled() override { OnRelease({.pointerId = _pointerId}); }

protected:
    void Awake() override { SetVisible(false); }

private:
    static constexpr int kNoPointer = -10;

    int _pointerId = kNoPointer;
    bool _is_controlling = false;
};

}  // namespace RVFramework
