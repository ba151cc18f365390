// Turns SDL's events into the engine's. Only the first finger counts, and the left mouse button is one.
#pragma once

#include <SDL_events.h>

#include <optional>

#include "engine/input/input.h"

class InputTranslator {
public:
    // Where the game's screen lies in the window.
    struct Placement {
        Vec2 windowSize{1};  // in pixels
        float density = 1;   // pixels to one of the units that the mouse is reported in
        Box screen;          // in pixels
    };

    std::optional<InputEvent> Translate(const SDL_Event& event);

    Placement placement;

private:
    static constexpr SDL_FingerID kMouse = -1;

    std::optional<InputEvent> Point(InputEvent::Kind kind, SDL_FingerID pointer, Vec2 inWindow);
    std::optional<InputEvent> Mouse(InputEvent::Kind kind, int x, int y);
    std::optional<InputEvent> Finger(InputEvent::Kind kind, const SDL_TouchFingerEvent& finger);

    std::optional<SDL_FingerID> held;
    Vec2 mouse{0};  // in pixels of the window
};
