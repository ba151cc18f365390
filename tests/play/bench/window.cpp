// The real program in a real window: how soon it shows, and what it takes of the processor and the memory.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>

#include "board/game_manager.h"
#include "play/bench/mirrored_window.h"
#include "play/journey.h"
#include "play/sight.h"
#include "play/soak/campaign/hands.h"

using campaign::Press;

namespace {

constexpr std::array kStageOfEachRegion{39, 31, 23, 15, 7};

void ClearEveryStage(Game& game) {
    MarkTutorialDone(game);
    MarkStagesCleared(game, GameManager::kLastLevel);
}

void VisitHomePanels(Game& game) {
    for (const char* button : {"HeroButton", "CloseHeroPanel", "RelicButton", "CloseRelicPanel",
                               "StoreButton", "Close", "SettingsButton", "Close"}) {
        Press(game, button);
    }
}

// By the wheel, which moves both maps alike; a drag would glide on by its speed.
void EnterStage(Game& game, int number) {
    constexpr float kNotches = 3;
    const SceneObject& stage = game.Get(fmt::format("Stage{}", number));
    const Vec2 middle = game.device.screen / 2.f;
    while (!game.CanTap(stage)) {
        game.Wheel(middle, ScreenBox(stage).Centre().y < middle.y ? kNotches : -kNotches);
        game.Wait(0.3f);
    }
    Press(game, stage);
    EnterRun(game);
}

void LeaveRun(Game& game) {
    Press(game, "PauseButton");
    Press(game, "Home");
    AwaitHome(game);
}

void WindowVisit(benchmark::State& state) {
    MirroredWindow window(Pixel(state.range(0), state.range(1)), ClearEveryStage);
    Game& game = window.Leader();
    double inRun = 0;
    for ([[maybe_unused]] auto pass : state) {
        TapThroughLogin(game);
        game.Wait(3);
        state.counters["home_cpu_%"] = window.CpuWhileWaiting();
        VisitHomePanels(game);
        for (const int stage : kStageOfEachRegion) {
            EnterStage(game, stage);
            inRun = std::max(inRun, window.CpuWhileWaiting());
            LeaveRun(game);
        }
    }
    state.counters["first_picture_s"] = window.SecondsToFirstPicture();
    state.counters["first_picture_cpu_s"] = window.CpuSecondsToFirstPicture();
    state.counters["run_cpu_%"] = inRun;
    state.counters["peak_MiB"] = window.PeakMebibytes();
}

// The first round of the regions fills the store of paintings.
void WindowOver100Runs(benchmark::State& state) {
    constexpr int kRunsInRegion = 20;
    MirroredWindow window({540, 960}, ClearEveryStage);
    Game& game = window.Leader();
    const auto playEachRegion = [&](int runs) {
        for (const int stage : kStageOfEachRegion) {
            for (int run = 0; run < runs; ++run) {
                EnterStage(game, stage);
                LeaveRun(game);
            }
        }
    };
    TapThroughLogin(game);
    game.Wait(3);
    playEachRegion(1);
    state.counters["before_MiB"] = window.ResidentMebibytes();
    for ([[maybe_unused]] auto pass : state) {
        playEachRegion(kRunsInRegion);
    }
    state.counters["after_MiB"] = window.ResidentMebibytes();
}

// The sizes that the window opens at on displays of 1080 and 1440 lines, and about that on one of 2160.
BENCHMARK(WindowVisit)->Args({540, 960})->Args({729, 1296})->Args({1080, 1920})->Iterations(1);
BENCHMARK(WindowOver100Runs)->Iterations(1);

}  // namespace
