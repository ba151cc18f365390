/*
 * Turns drags and wheel notches into moves of the content's local y, all of which pass through
 * ScrollBy and its limits. Drag events add up their distance until Update turns it into a speed,
 * which carries the content on after release.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float kCoasting = 0.93f;  // of the speed is left after a step
constexpr float kScreensPerNotch = 0.1f;
constexpr float kSlowestScreensPerStep = 0.0003f;

}  // namespace

void ScrollView::OnDragBegin(const PointerEvent& event) {
    held = true;
    velocity = 0;
    pointerY = ParentY(event.position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float y = ParentY(event.position);
    // Measured in the parent's space, so the content follows the pointer whatever its scale.
    const float distance = y - std::exchange(pointerY, y);
    draggedThisStep += distance;
    ScrollBy(distance);
}

void ScrollView::OnWheel(float notches) {
    velocity = 0;
    ScrollBy(-notches * kScreensPerNotch * ScreenHeight());
}

void ScrollView::OnDisable() {
    held = false;
    velocity = 0;
}

void ScrollView::Update() {
    const float dragged = std::exchange(draggedThisStep, 0.f);
    if (held) {
        // Averages with the previous speed: a pointer held still halves it each step, 8 to 4 to 2,
        // so letting go after a pause hardly coasts.
        velocity = (velocity + dragged) / 2;
    } else if (velocity != 0) {
        // A new touch catches the content, and whoever else moves it takes over from the coasting.
        const bool takenOver = Input::PointerDown() || content->localPosition.y != restingY;
        const bool slow = std::abs(velocity) < kSlowestScreensPerStep * ScreenHeight();
        velocity = takenOver || slow ? 0 : velocity * kCoasting;
        if (velocity != 0) ScrollBy(velocity);
    }
}

float ScrollView::ParentY(Vec2 screenPoint) const {
    const Vec2 inWorld = Camera::main->ScreenToWorldPoint(screenPoint);
    return content->Parent() ? content->Parent()->ToWorld().Inverse().Apply(inWorld).y : inWorld.y;
}

float ScrollView::ScreenHeight() const {
    // The camera's offset cancels out in the difference.
    return ParentY(CurrentPorts().device.ScreenSize()) - ParentY(Vec2(0));
}

void ScrollView::ScrollBy(float distance) {
    // Content 500 high in a view of 300 may travel 200; shorter content gets 0 and stays put.
    const float overhang = std::max(content->Rect().Size().y - Object().Rect().Size().y, 0.f);
    const Limits range = limits.value_or(Limits{0, overhang});
    // A running position tween would otherwise fight with the scrolling.
    Tween::Kill(*content, Tween::Property::Position);
    // Keeps the clamped result, which Update compares exactly to notice moves made by others.
    restingY = std::clamp(content->localPosition.y + distance, range.lowest, range.highest);
    content->localPosition.y = restingY;
}
