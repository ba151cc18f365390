// Decides who hears of a press. The interface comes first; only what it lets through reaches colliders.
#pragma once

#include <optional>

#include "engine/input/pointer_handlers.h"
#include "engine/scene/ref.h"

class SceneObject;

// The topmost object whose graphic blocks the pointer at this screen position, or null.
SceneObject* BlockerAt(Vec2 position);

// The object that would hear of a press at this screen position, or null.
SceneObject* PressTargetAt(Vec2 position);

class PointerRouter {
public:
    // True when the interface took the press.
    bool Press(Vec2 position);
    void BeginDrag(Vec2 start);
    void Drag(Vec2 position);
    void Release(Vec2 position);
    void Cancel();
    void Wheel(Vec2 position, float notches);

private:
    struct Click {
        Ref<SceneObject> control;
        Vec2 position;
        double time;
    };

    bool IsStraySecondTap(const SceneObject* target, Vec2 position) const;
    void CancelPress();
    void EndDrag();

    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool dragging = false;
    std::optional<Click> lastClick;  // on the interface
};
