// The logic without drawing: how fast it steps, and whether it holds on to more and more.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>

#include "play/bench/champion.h"
#include "play/journey.h"
#include "play/run_fixture.h"
#include "play/soak/campaign/run_player.h"

namespace {

using WallClock = std::chrono::steady_clock;

struct StepTally {
    double PerSecond() const { return steps / std::chrono::duration<double>(time).count(); }

    double steps = 0;
    WallClock::duration time{};
};

// One run from the first floor on, with every pick, shop and fate on the way. A floor is over too soon to
// be timed alone, so the first ten are set against the ten from the hundredth. Thinking is not counted.
void StepEndlessRun(benchmark::State& state) {
    constexpr int kFloorsTimed = 10;
    constexpr int kLateFloor = 100;
    RunFixture run({.level = GameManager::kEndlessLevel});
    StepTally early;
    StepTally late;
    WallClock::time_point begin;
    run.beforeStep = [&] { begin = WallClock::now(); };
    run.afterStep = [&] {
        const int floor = run.Manager().floor;
        if (run.Manager().IsRunUnderWay() && (floor <= kFloorsTimed || floor >= kLateFloor)) {
            StepTally& tally = floor >= kLateFloor ? late : early;
            tally.time += WallClock::now() - begin;
            ++tally.steps;
        }
        KeepHeroMighty();
    };
    for ([[maybe_unused]] auto pass : state) {
        if (campaign::PlayRun(run, kTurnsAhead, kLateFloor + kFloorsTimed).floor <
            kLateFloor + kFloorsTimed) {
            return state.SkipWithError("the run ended early");
        }
    }
    state.counters["steps_per_s_floor_1"] = early.PerSecond();
    state.counters["steps_per_s_floor_100"] = late.PerSecond();
}

double HeapKibibytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

// Won runs in all five regions. The first ones create what is kept for good, and are not counted.
void GrowthOver100Runs(benchmark::State& state) {
    constexpr std::array kStages{2, 10, 18, 26, 34};
    Game game;
    ReachHome(game);
    game.afterStep = KeepHeroMighty;
    const auto play = [&](std::size_t runs) {
        for (std::size_t run = 0; run < runs; ++run) {
            StartRun(game, {.level = kStages[run % kStages.size()]});
            campaign::PlayRun(game, kTurnsAhead, GameManager::kEndlessGoal);
            game.audio.effects.clear();
        }
        game.Wait(5);
    };
    play(20);
    const double heap = HeapKibibytes();
    const auto objects = static_cast<double>(game.world->ObjectCount());
    for ([[maybe_unused]] auto pass : state) {
        play(100);
    }
    state.counters["heap_growth_KiB"] = HeapKibibytes() - heap;
    state.counters["more_objects"] = static_cast<double>(game.world->ObjectCount()) - objects;
}

BENCHMARK(StepEndlessRun)->Iterations(1);
BENCHMARK(GrowthOver100Runs)->Iterations(1);

}  // namespace
