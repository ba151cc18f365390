/*
 * Turns queued window events into one touch and a list of keys for the current step, and passes
 * the touch on to the pointer router. Dispatch first ages what the step before left behind, then
 * handles events until one has to wait; that one stays at the front of the queue. The static
 * queries read the outcome, so they show a step's input only after its Dispatch.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/scene/camera.h"
#include "engine/scene/world_local.h"

namespace {

// How far a touch may wander and still be a tap, as a share of the screen's width.
constexpr float kTapSlop = 0.03f;

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

bool IsInPhase(TouchPhase phase) {
    const std::optional<Touch> touch = Input::FirstTouch();
    return touch && touch->phase == phase;
}

}  // namespace

bool Touch::IsNearStart(Vec2 place) const {
    // On a screen 1000 pixels wide a touch may wander 30 pixels.
    return glm::distance(place, start) <= kTapSlop * CurrentPorts().device.ScreenSize().x;
}

Input& Input::Current() {
    return WorldLocal<Input>();
}

std::optional<Touch> Input::FirstTouch() {
    const Input& input = Current();
    return input.captured ? std::nullopt : input.touch;
}

bool Input::PointerDown() {
    return IsInPhase(TouchPhase::Began);
}

bool Input::PointerUp() {
    return IsInPhase(TouchPhase::Ended);
}

bool Input::KeyDown(KeyCode key) {
    const Input& input = Current();
    return !input.captured && std::ranges::find(input.keys, key) != input.keys.end();
}

void Input::Dispatch() {
    // A key counts as down only in the step that took its event from the queue.
    keys.clear();
    AgeTouch();
    while (!queue.empty() && Handle(InputEvent(queue.front()))) {
        queue.pop_front();
    }
}

void Input::AgeTouch() {
    // A finished touch stays visible for the step that finished it and is dropped at the start of
    // the next.
    if (touch && IsOver(*touch)) touch.reset();
    if (touch) touch->phase = TouchPhase::Stationary;
}

// Each phase of a touch gets a step of its own, so that whoever polls once a step sees them all.
bool Input::Handle(const InputEvent& event) {
    // Events count from the top left corner; touches and the router count from the bottom left.
    const Vec2 position = FlipY(event.position);
    // True as long as this step has not given the touch a phase of its own.
    const bool settled = !touch || touch->phase == TouchPhase::Stationary;
    switch (event.kind) {
        case InputEvent::Kind::Press:
            if (!settled) return false;
            // A second press means that the release of the first was lost.
            if (touch) {
                Release(TouchPhase::Canceled);
                // The press stays queued: the next step drops the canceled touch and then begins
                // the new one.
                return false;
            }
            Press(position);
            return true;
        case InputEvent::Kind::Move:
            // Waits so that Began is not overwritten before anyone has polled it. Further moves
            // within one step simply merge.
            if (touch && touch->phase == TouchPhase::Began) return false;
            if (touch && !IsOver(*touch)) Move(position);
            return true;
        case InputEvent::Kind::Release:
            if (!touch) return true;
            // A release may come from a place that no move reported. If that counts as a move, the
            // touch shows Moved in this step and Ended in the next; a mere wobble leaves it
            // Stationary, and it ends at once.
            if (settled) Move(position);
            if (touch->phase != TouchPhase::Stationary) return false;
            Release(TouchPhase::Ended);
            return true;
        case InputEvent::Kind::Cancel:
            if (touch && settled) Release(TouchPhase::Canceled);
            return settled;
        case InputEvent::Kind::Wheel:
            router.Wheel(position, event.wheel);
            return true;
        case InputEvent::Kind::KeyDown:
            keys.push_back(event.key);
            return true;
    }
    return true;
}

void Input::Press(Vec2 position) {
    // Stored before the router runs, so that a press handler that polls already finds the touch.
    touch = Touch{.position = position, .start = position};
    touch->overUI = router.Press(position);
}

void Input::Move(Vec2 position) {
    if (position == touch->position) return;
    if (!touch->dragging) {
        // Until the touch leaves the slop its position is not updated, so a tap is released
        // exactly where it began.
        if (touch->IsNearStart(position)) return;
        touch->dragging = true;
        // The drag begins at the start and then jumps to the present position, so the distance
        // covered within the slop is not lost.
        router.BeginDrag(touch->start);
    }
    touch->phase = TouchPhase::Moved;
    touch->position = position;
    router.Drag(position);
}

void Input::Release(TouchPhase phase) {
    // Set first, so that handlers called by the router see the touch as over.
    touch->phase = phase;
    if (phase == TouchPhase::Canceled) return router.Cancel();
    router.Release(touch->position);
}
