// The game on the desktop: the content joined to the real adapters, and the loop that runs it.
#pragma once

#include "app/command_line.h"
#include "app/overlays/built_in_ads.h"
#include "engine/ports/random.h"
#include "engine/ports/settings.h"
#include "engine/scene/world.h"
#include "platform/asset_files.h"
#include "platform/desktop_device.h"
#include "platform/http/curl_http.h"
#include "platform/mixer_audio.h"
#include "platform/render/renderer.h"
#include "platform/saves/sqlite_saves.h"
#include "platform/text/typeface.h"
#include "platform/window/window.h"

class DesktopGame {
public:
    // Throws Failure, with a line fit for the player, when the game cannot start.
    DesktopGame(const Options& options, void (*installContent)(World&));

    // Plays until the window is closed, the game quits or `isInterrupted` says so; then saves.
    // Throws Failure when that last save cannot be written.
    void Run(const std::function<bool()>& isInterrupted);

private:
    void Step();
    void Draw();

    AssetFiles assets;
    Settings settings;
    Typeface typeface;
    std::string dataFolder;
    SqliteSaves saves;
    Window window;
    MixerAudio audio;
    DesktopDevice device;
    SeededRandom random;
    CurlHttp http;
    BuiltInAds ads;
    Renderer renderer;
    World world;
    bool hasDrawn = false;
};
