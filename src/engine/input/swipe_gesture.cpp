/*
 * Polls the first touch on each update, announces when it becomes a drag that began off the
 * interface, and on release emits one direction, chosen by the longer axis.
 */
#include "engine/input/swipe_gesture.h"

#include <cmath>

#include "engine/input/input.h"

void SwipeGesture::Update() {
    const std::optional<Touch> touch = Input::FirstTouch();
    const bool wasSwiping = std::exchange(swiping, touch && touch->dragging && !touch->overUI);
    if (!swiping) return;
    if (!wasSwiping) onBegin.Emit();
    if (touch->phase != TouchPhase::Ended || touch->IsNearStart(touch->position)) return;

    // A way of (30, -40) is a swipe down; a tie counts as vertical.
    const Vec2 way = touch->position - touch->start;
    if (std::abs(way.x) > std::abs(way.y)) {
        (way.x > 0 ? onRight : onLeft).Emit();
    } else {
        (way.y > 0 ? onUp : onDown).Emit();
    }
}
