// The player's touch and keys, as they stand in this step. The mouse acts as the first touch.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/input/pointer_router.h"

// By position on the keyboard, whatever its layout.
enum class KeyCode { W, A, S, D };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are pixels from the bottom left corner. A touch stays where it began until it has clearly
// left that place, so that a wobbling tap is still a tap.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 start{0};
    bool dragging = false;
    bool overUI = false;  // it began on something that blocks the pointer

    // Whether a place is so near the start that only a wobble lies between them.
    bool IsNearStart(Vec2 place) const;
};

// What the window reports. Positions are pixels from the top left corner of the game's screen.
struct InputEvent {
    enum class Kind { Press, Move, Release, Cancel, Wheel, KeyDown };

    Kind kind = Kind::Move;
    Vec2 position{0};
    float wheel = 0;  // notches, positive away from the player
    KeyCode key = KeyCode::W;
};

class Input {
public:
    static Input& Current();

    static std::optional<Touch> FirstTouch();
    static bool PointerDown();  // a touch began in this step, anywhere
    static bool PointerUp();    // a touch ended in this step, anywhere
    static bool KeyDown(KeyCode key);

    // Events wait for the next step; a press and its release never share one.
    void Feed(const InputEvent& event) { queue.push_back(event); }
    void Dispatch();

    // While set, the queries above report nothing: an overlay has all input, through its own buttons.
    bool captured = false;

private:
    void AgeTouch();
    // False when the rest of the queue must wait for the next step.
    bool Handle(const InputEvent& event);
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(TouchPhase phase);

    std::deque<InputEvent> queue;
    std::optional<Touch> touch;
    std::vector<KeyCode> keys;
    PointerRouter router;
};
