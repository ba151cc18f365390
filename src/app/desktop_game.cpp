/*
 * Joins the game to its adapters and runs it at a fixed step rate. Run works off the steps that
 * have fallen due, draws at most one picture for them and sleeps until more are due. Each step
 * feeds the waiting input to the world before the world moves, then shows any notice the saves
 * have left.
 */
#include "app/desktop_game.h"

#include <fmt/core.h>

#include <chrono>
#include <random>
#include <thread>
#include <utility>

#include "app/overlays/save_banner.h"
#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/render/svg.h"
#include "platform/settings_file.h"

namespace {

using WallClock = std::chrono::steady_clock;

constexpr const char* kTitle = "Isle of Sixteen";
constexpr const char* kIcon = "logo/icon";
constexpr Pixel kIconSize{128, 128};

constexpr auto kStepTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / kStepsPerSecond;
// After a longer stall, such as a suspended machine, the game goes on from where it was.
constexpr auto kLongestCatchUp = 6 * kStepTime;

}  // namespace

// Members are built in the order the class declares them, whatever the order here: dataFolder has
// to stay ahead of saves and device, and assets ahead of settings.
DesktopGame::DesktopGame(const Options& options, void (*installContent)(World&))
    : assets(FindAssetFolder()),
      settings(LoadSettings(options.settingsFile.value_or(assets.SettingsFile()))),
      dataFolder(options.dataFolder ? *options.dataFolder : DefaultDataFolder()),
      saves(dataFolder),
      window(kTitle, options.windowSize),
      audio(assets),
      device(window, dataFolder, assets.Folder()),
      random(options.seed ? *options.seed : std::random_device()()),
      renderer(assets, typeface),
      world({ads, assets, audio, device, typeface, http, random, saves, settings}) {
    window.SetIcon(RasteriseSvg(ReadFile(assets.PictureFile(kIcon)).value_or(""), kIconSize));
    installContent(world);
}

void DesktopGame::Run(const std::function<bool()>& isInterrupted) {
    auto due = WallClock::now();
    while (!window.IsCloseRequested() && !world.IsQuitRequested() && !isInterrupted()) {
        const auto now = WallClock::now();
        // After a long stall, due is pulled up to six steps before now, so at most seven steps run
        // before the next picture.
        due = std::max(due, now - kLongestCatchUp);
        for (; due <= now && !world.IsQuitRequested(); due += kStepTime) {
            Step();
        }
        if (!window.IsMinimised()) Log::Guarded([this] { Draw(); });
        // By now due is the first step not yet run. With two steps per frame, the sleep lasts one
        // step longer and two steps are due on waking.
        std::this_thread::sleep_until(due + (device.StepsPerFrame() - 1) * kStepTime);
    }
    // The world shuts down before the flush, so that whatever it still saves on the way out is
    // written too.
    world.Shutdown();
    if (!saves.Flush())
        throw Failure(fmt::format("the latest progress could not be saved in {}", dataFolder));
}

void DesktopGame::Step() {
    for (const InputEvent& event : window.TakeInput()) {
        Input::Current().Feed(event);
    }
    world.Step();
    if (const auto notice = saves.TakeNotice()) ShowSaveBanner(*notice);
}

void DesktopGame::Draw() {
    const std::vector<PixelBox> changed = renderer.Draw(world.Draw(), window.ScreenSize());
    window.Show(renderer.Frame(), changed);
    if (!std::exchange(hasDrawn, true)) Log::Info("the first picture is on the screen");
}
