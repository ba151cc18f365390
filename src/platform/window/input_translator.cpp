/*
 * Reduces SDL's events to one pointer's gesture, the wheel and four keys. Mouse and finger
 * positions are converted to window pixels and meet in Point, which follows the pointer in `held`
 * from its press to its release or a loss of focus. Positions leave relative to the screen's
 * corner, so `placement` must be current before Translate is called.
 */
#include "platform/window/input_translator.h"

namespace {

using Kind = InputEvent::Kind;

// Goes by the key's place, not its letter: on a French keyboard the key marked Z gives W.
std::optional<KeyCode> KeyAt(SDL_Scancode position) {
    switch (position) {
        case SDL_SCANCODE_W:
            return KeyCode::W;
        case SDL_SCANCODE_A:
            return KeyCode::A;
        case SDL_SCANCODE_S:
            return KeyCode::S;
        case SDL_SCANCODE_D:
            return KeyCode::D;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return Mouse(event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release, event.button.x,
                         event.button.y);
        case SDL_MOUSEMOTION:
            return Mouse(Kind::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL:
            // The position is the last one that Mouse stored, even if Point dropped that event.
            return InputEvent{Kind::Wheel, mouse - placement.screen.min, event.wheel.preciseY};
        case SDL_FINGERDOWN:
            return Finger(Kind::Press, event.tfinger);
        case SDL_FINGERMOTION:
            return Finger(Kind::Move, event.tfinger);
        case SDL_FINGERUP:
            return Finger(Kind::Release, event.tfinger);
        case SDL_KEYDOWN:
            if (const auto key = KeyAt(event.key.keysym.scancode); key && !event.key.repeat) {
                return InputEvent{.kind = Kind::KeyDown, .key = *key};
            }
            break;
        case SDL_WINDOWEVENT:
            // With nothing held there is nothing to cancel. After a cancel, the late release is
            // ignored.
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST || !held) break;
            held.reset();
            return InputEvent{Kind::Cancel};
        default:
            break;
    }
    return std::nullopt;
}

std::optional<InputEvent> InputTranslator::Mouse(Kind kind, int x, int y) {
    mouse = Vec2(x, y) * placement.density;
    return Point(kind, kMouse, mouse);
}

std::optional<InputEvent> InputTranslator::Finger(Kind kind, const SDL_TouchFingerEvent& finger) {
    return Point(kind, finger.fingerId, Vec2(finger.x, finger.y) * placement.windowSize);
}

std::optional<InputEvent> InputTranslator::Point(Kind kind, SDL_FingerID pointer, Vec2 inWindow) {
    // A pointer is taken up only by a press inside the screen while none is held. It may then move
    // outside, so coordinates can be negative.
    if (kind == Kind::Press && !held && placement.screen.Contains(inWindow)) held = pointer;
    if (held != pointer) return std::nullopt;
    if (kind == Kind::Release) held.reset();
    return InputEvent{kind, inWindow - placement.screen.min};
}
