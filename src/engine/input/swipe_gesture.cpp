#include "engine/input/swipe_gesture.h"

#include <cmath>

#include "engine/input/input.h"

void SwipeGesture::Update() {
    const std::optional<Touch> touch = Input::FirstTouch();
    if (!touch || touch->overUI || !touch->dragging || touch->phase == TouchPhase::Canceled) return End();
    if (!std::exchange(swiping, true)) onBegin.Emit();
    if (touch->phase != TouchPhase::Ended) return;

    const Vec2 way = touch->position - touch->start;
    if (std::abs(way.x) > std::abs(way.y)) {
        (way.x > 0 ? onRight : onLeft).Emit();
    } else {
        (way.y > 0 ? onUp : onDown).Emit();
    }
    End();
}

void SwipeGesture::End() {
    if (std::exchange(swiping, false)) onEnd.Emit();
}
