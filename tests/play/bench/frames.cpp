#include "play/bench/frames.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "board/cards/board_cards.h"
#include "play/bench/champion.h"
#include "play/journey.h"
#include "play/run_fixture.h"
#include "play/shipped.h"
#include "play/soak/campaign/run_player.h"
#include "play/tour.h"

namespace {

using WallClock = std::chrono::steady_clock;

constexpr int kBossStage = 40;
constexpr auto kStepTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / kStepsPerSecond;
// Without any rest between frames, a scheduler takes the core away in the middle of one.
constexpr std::chrono::microseconds kBreather{100};
constexpr double kLongFrame = 33;  // milliseconds

// Draws after every step, as the window does, with nothing painted beforehand.
class FrameTimer {
public:
    explicit FrameTimer(Game& game) : game(game) {
        game.beforeStep = [this] { begin = WallClock::now(); };
        game.afterStep = [this] { DrawFrame(); };
    }
    ~FrameTimer() { game.beforeStep = game.afterStep = nullptr; }
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    // For a benchmark that has taken a short cut to its screen: what is on it counts as seen already.
    void CatchUp() { renderer.DrawStill(game.world->Draw(), game.device.screen); }

    void Report(benchmark::State& state) {
        if (milliseconds.empty()) return;
        std::ranges::sort(milliseconds);
        state.counters["frames"] = static_cast<double>(milliseconds.size());
        state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
        state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
        state.counters["slowest_ms"] = milliseconds.back();
        state.counters["over_33_ms"] =
            static_cast<double>(milliseconds.end() - std::ranges::upper_bound(milliseconds, kLongFrame));
    }

private:
    void DrawFrame() {
        renderer.Draw(game.world->Draw(), game.device.screen);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(WallClock::now() - begin).count());
        // Painting in the background gets the time that it has in the window.
        const bool paintsAhead = renderer.Paintings().IsPaintingAhead();
        std::this_thread::sleep_until(paintsAhead ? begin + kStepTime : WallClock::now() + kBreather);
    }

    Game& game;
    Typeface typeface;
    Renderer renderer{Shipped::Get().assets, typeface};
    WallClock::time_point begin;
    std::vector<double> milliseconds;
};

template <class... Kinds>
bool IsOneOf(const Cards* card) {
    return (dynamic_cast<const Kinds*>(card) || ...);
}

// One move of a hero who cannot die, and who keeps off everything that opens a panel or ends the floor.
void PlayOn(RunFixture& run) {
    KeepHeroMighty();
    std::vector<Cards*> choices = run.Hero().Neighbours();
    std::erase_if(choices, [](const Cards* card) {
        return !IsOneOf<EnemyCards, ArmsCards, BloodCards, PoisonCards, CoinCards, BlankCards, BoomCard>(
            card);
    });
    if (choices.empty()) return run.Lay({"e e w e", "c H b e", "e p e c", "b e w e"});
    run.Tap(CellPoint(Random::Pick(choices)->GetCell()));
    if (!run.Settle()) throw std::runtime_error("the board stayed locked");
}

void DrawBoardAtRest(benchmark::State& state) {
    RunFixture run;
    run.Lay({"e e e e", "e H e e", "e e e e", "e e e e"});
    FrameTimer timer(run);
    timer.CatchUp();
    for ([[maybe_unused]] auto pass : state) {
        run.Wait(10);
    }
    timer.Report(state);
}

// A boss's floor, with a bomb going off in every turn.
void DrawBusiestBoard(benchmark::State& state) {
    RunFixture run({.level = kBossStage});
    run.Lay({"e99 e99 e99 e99", "e99 H e99 e99", "e99 e99 e99 e99", "e99 e99 e99 e99"});
    run.Put(4, 4, run.Manager().bossCards.back());
    FrameTimer timer(run);
    timer.CatchUp();
    for ([[maybe_unused]] auto pass : state) {
        const Cell corner = run.Hero().GetCell() == Cell{1, 1} ? Cell{4, 1} : Cell{1, 1};
        KeepHeroMighty();
        run.Put<BoomCard>(corner.x, corner.y, run.Manager().boomCard).Boom();
        run.Settle();
        PlayOn(run);
    }
    timer.Report(state);
}

// From the home screen through the hero's transition, every floor and the result, and home again.
void DrawPlayedRun(benchmark::State& state) {
    constexpr int kFloors = 12;
    Game game;
    ReachHome(game);
    FrameTimer timer(game);
    timer.CatchUp();
    game.afterStep = [draw = game.afterStep] {
        draw();
        KeepHeroMighty();
    };
    for ([[maybe_unused]] auto pass : state) {
        StartRun(game, {.level = static_cast<int>(state.range()), .goal = kFloors});
        campaign::PlayRun(game, kTurnsAhead, kFloors + 1);
    }
    timer.Report(state);
}

void DrawScrollingMap(benchmark::State& state) {
    constexpr int kSwipes = 12;
    Game game;
    ReachHome(game);
    FrameTimer timer(game);
    timer.CatchUp();
    for ([[maybe_unused]] auto pass : state) {
        for (int swipe = 0; swipe < 2 * kSwipes; ++swipe) {
            game.Swipe(game.device.screen / 2.f, {0, swipe < kSwipes ? 150 : -150});
            game.Wait(0.3f);
        }
    }
    timer.Report(state);
}

// The tour opens every panel for the first time, which is when a frame takes longest.
void DrawTourStop(benchmark::State& state, const TourStop* stop) {
    Game game({.install = stop->install});
    FrameTimer timer(game);
    for ([[maybe_unused]] auto pass : state) {
        stop->visit(game);
    }
    timer.Report(state);
}

BENCHMARK(DrawBoardAtRest)->Iterations(1);
BENCHMARK(DrawBusiestBoard)->Iterations(20);
BENCHMARK(DrawPlayedRun)->Arg(12)->Arg(kBossStage)->Arg(GameManager::kEndlessLevel)->Iterations(1);
BENCHMARK(DrawScrollingMap)->Iterations(1);

}  // namespace

void RegisterTourStops() {
    for (const auto& [name, stop] : TourStop::All()) {
        benchmark::RegisterBenchmark(("DrawTourStop/" + name).c_str(), DrawTourStop, stop)->Iterations(1);
    }
}
