/*
 * Opens the window, copies frames into its surface and gathers SDL's events. Measure ties these
 * together: after the opening and after a change of size or display, it works out where the screen
 * lies, tells the input translator and marks the picture stale. Show then repaints everything
 * once, and after that copies only the changed parts. TakeInput has to be called regularly, as it
 * is where resizes, exposure and the wish to close are noticed.
 */
#include "platform/window/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/base/failure.h"
#include "platform/owned.h"
#include "platform/window/input_translator.h"
#include "platform/window/screen_shape.h"

namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr Pixel kReferenceSize{540, 960};
constexpr Pixel kProportions{9, 16};
constexpr float kShareOfDisplay = 0.9f;  // leaves room for the title bar
constexpr SDL_Color kBarColor{0x17, 0x11, 0x22, 0xff};

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

class VideoSystem {
public:
    VideoSystem() {
        // The hints come before the start of SDL, which reads some of them only then. This one
        // leaves SIGINT and SIGTERM to the program.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Otherwise a finger would also arrive as a mouse and be reported twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // Left to itself, SDL falls back on a window that nobody can see; an empty choice of driver, too,
        // would leave it to itself.
        if (std::getenv("SDL_VIDEODRIVER") && !IsSet("SDL_VIDEODRIVER")) unsetenv("SDL_VIDEODRIVER");
        // A plain hint yields to the environment, so a driver that is chosen there wins.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw Failure(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
        }
        // X11 takes finished pixels through shared memory; OpenGL would only add a copy, and a slow one
        // where it is emulated.
        if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) {
            // The driver is known only after the start, and this is still in time: SDL reads the
            // hint when it first makes a window's surface.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        SDL_StopTextInput();  // an input method must not swallow the keys
    }
    ~VideoSystem() { SDL_Quit(); }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

Pixel SizeForDisplay() {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kReferenceSize;
    // In exact proportion, or a bar of one pixel would be left at the side.
    const Pixel room = Pixel(Vec2(display.w, display.h) * kShareOfDisplay) / kProportions;
    // With 1920x1040 usable, 0.9 of the height is 936, which holds 58 steps of 16. The width would
    // hold more, so the window becomes 522x928.
    return glm::max(kProportions * std::min(room.x, room.y), kSmallestWindow);
}

// Borrows the raster's pixels without copying them, so the raster must outlive the surface. An
// opaque raster gets a format without alpha, so that a blit copies instead of blending.
Surface ViewOf(const Raster& raster) {
    const auto format = raster.IsOpaque() ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(raster.Row(0), raster.Size().x, raster.Size().y, 32,
                                                      raster.Stride(), format));
}

SDL_Rect RectOf(const PixelBox& box, Pixel shift = Pixel(0)) {
    return {box.min.x + shift.x, box.min.y + shift.y, box.Size().x, box.Size().y};
}

}  // namespace

struct Window::State {
    // The surface is measured in pixels, the window in the desktop's units: 1080 against 540 gives
    // a density of 2. A resize invalidates the old surface, so it is asked for anew.
    void Measure() {
        const SDL_Surface* surface = SDL_GetWindowSurface(window.get());
        if (!surface) throw Failure(fmt::format("cannot draw in the window ({})", SDL_GetError()));
        int width = 1;
        SDL_GetWindowSize(window.get(), &width, nullptr);
        const Pixel size(surface->w, surface->h);
        screen = ScreenIn(size);
        input.placement = {
            size, static_cast<float>(size.x) / static_cast<float>(width), {screen.min, screen.max}};
        stale = true;
    }

    // Declared first, so that SDL starts before the window is made and quits after it is
    // destroyed.
    VideoSystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    InputTranslator input;
    PixelBox screen;
    bool stale = true;  // the desktop needs the whole picture again
    bool closeRequested = false;
};

Window::Window(const std::string& title, std::optional<Pixel> size) : state(std::make_unique<State>()) {
    if (!size) size = SizeForDisplay();
    state->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         size->x, size->y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!state->window) throw Failure(fmt::format("cannot open a window ({})", SDL_GetError()));
    SDL_SetWindowMinimumSize(state->window.get(), kSmallestWindow.x, kSmallestWindow.y);
    state->Measure();
}

Window::~Window() = default;

void Window::SetIcon(const Raster& icon) {
    // SDL keeps its own copy of the icon, so the view may go at the end of this statement.
    SDL_SetWindowIcon(state->window.get(), ViewOf(icon).get());
}

void Window::KeepAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

std::vector<InputEvent> Window::TakeInput() {
    std::vector<InputEvent> input;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) state->closeRequested = true;
        if (event.type == SDL_WINDOWEVENT) {
            const Uint8 change = event.window.event;
            // Another display may be denser, which changes the pixels of a window that keeps its size.
            if (change == SDL_WINDOWEVENT_SIZE_CHANGED || change == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
                // Done before the event is translated, so that input uses the new placement.
                state->Measure();
            }
            if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_RESTORED) state->stale = true;
        }
        if (const auto translated = state->input.Translate(event)) input.push_back(*translated);
    }
    return input;
}

bool Window::IsCloseRequested() const {
    return state->closeRequested;
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(state->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

Pixel Window::ScreenSize() const {
    return state->screen.Size();
}

void Window::Show(const Raster& frame, const std::vector<PixelBox>& changed) {
    if (changed.empty() && !state->stale) return;
    SDL_Window* window = state->window.get();
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    // Returning here leaves `stale` set, so a repaint that is due still happens on a later call.
    if (!surface) return;

    const Surface source = ViewOf(frame);
    const auto copy = [&](const PixelBox& part) {
        const SDL_Rect from = RectOf(part);
        SDL_Rect to = RectOf(part, state->screen.min);
        // SDL writes the clipped rectangle back into `to`, so the update below covers what was
        // really drawn.
        SDL_BlitSurface(source.get(), &from, surface, &to);
        return to;
    };
    if (std::exchange(state->stale, false)) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, kBarColor.r, kBarColor.g, kBarColor.b));
        copy(frame.Bounds());
        SDL_UpdateWindowSurface(window);
    } else {
        std::vector<SDL_Rect> copied(changed.size());
        std::transform(changed.begin(), changed.end(), copied.begin(), copy);
        SDL_UpdateWindowSurfaceRects(window, copied.data(), static_cast<int>(copied.size()));
    }
}
