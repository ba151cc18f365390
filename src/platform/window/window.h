// The game's window on the desktop: it shows the renderer's frames, between bars where its shape is not
// the game's, and reports what the player does.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "platform/render/raster.h"

class Window {
public:
    // Without a size it is as large as suits the display. Throws Failure when there is no display.
    Window(const std::string& title, std::optional<Pixel> size);
    ~Window();

    void SetIcon(const Raster& icon);
    void KeepAwake(bool awake);

    // What has happened since the last call.
    std::vector<InputEvent> TakeInput();
    bool IsCloseRequested() const;
    bool IsMinimised() const;

    // In pixels, without the bars.
    Pixel ScreenSize() const;
    // `changed` names the parts that differ from the frame shown before.
    void Show(const Raster& frame, const std::vector<PixelBox>& changed);

private:
    struct State;
    std::unique_ptr<State> state;
};
