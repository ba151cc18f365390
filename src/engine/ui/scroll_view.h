// Moves its content up and down by drag and by wheel, and lets it coast.
#pragma once

#include <optional>

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

// The object needs a graphic that blocks the pointer, and clipsChildren where the content is not to spill.
class ScrollView : public Component, public DragHandler {
public:
    struct Limits {
        float lowest = 0;
        float highest = 0;
    };

    Ref<SceneObject> content;
    // Of the content's local y. Unset, content that hangs from the view's top edge scrolls to its end.
    std::optional<Limits> limits;

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd() override { held = false; }
    void OnWheel(float notches) override;

protected:
    void OnDisable() override;

private:
    void Update() override;
    float ParentY(Vec2 screenPoint) const;
    float ScreenHeight() const;
    void ScrollBy(float distance);

    bool held = false;
    float pointerY = 0;
    float draggedThisStep = 0;
    float velocity = 0;  // per step
    float restingY = 0;  // where this view left the content
};
