// What a component derives from, besides Component, to hear of the pointer. Presses reach it through
// a graphic that blocks the pointer on or below its object, or through its object's collider.
#pragma once

#include "engine/base/geometry.h"

struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};  // pixels from the bottom left corner
};

class PressHandler {
public:
    virtual void OnPress(const PointerEvent&) {}
    // The press that began here has ended, wherever the pointer is now.
    virtual void OnRelease(const PointerEvent&) {}
    // After OnRelease, when it ended here too and did not scroll anything.
    virtual void OnClick() {}
    // In place of OnRelease: the press was taken away, by a scroll or because the window lost the pointer.
    virtual void OnPressCanceled() {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    // Comes with the place where the press began.
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd() {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};
