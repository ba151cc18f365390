// The program `bench`: how long the real game's frames and steps take, at 540x960.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "board/cards/board_cards.h"
#include "play/run_fixture.h"
#include "play/shipped.h"
#include "play/tour.h"

namespace {

constexpr int kPlentyOfHealth = 9999;
constexpr int kBossStage = 40;

// Draws after every step, as the window does, with nothing painted beforehand.
class FrameTimer {
public:
    // The hook captures `this`, so the timer must not outlive the game. Each benchmark declares it
    // after the game, and it is therefore destroyed first.
    explicit FrameTimer(Game& game) : game(game) {
        renderer.KeepPace();
        game.afterStep = [this] { DrawFrame(); };
    }
    ~FrameTimer() { game.afterStep = nullptr; }
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    // Sorts the samples in place, so it belongs after the loop. The median is the element at size
    // / 2: with four frames that is index 2, the slower of the middle two. Without samples no
    // counters are set, since back() needs an element.
    void Report(benchmark::State& state) {
        if (milliseconds.empty()) return;
        std::sort(milliseconds.begin(), milliseconds.end());
        state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
        state.counters["slowest_ms"] = milliseconds.back();
    }

private:
    // Runs from afterStep, so the step's own time is left out. Both building the world's draw list
    // and rendering it are counted.
    void DrawFrame() {
        const auto begin = std::chrono::steady_clock::now();
        renderer.Draw(game.world->Draw(), game.device.screen);
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - begin;
        milliseconds.push_back(taken.count());
    }

    Game& game;
    // Must stay above the renderer, whose initializer uses it.
    Typeface typeface;
    Renderer renderer{Shipped::Get().assets, typeface};
    std::vector<double> milliseconds;
};

// True if the card is at least one of the kinds or derives from it; a null card is none of them.
template <class... Kinds>
bool IsOneOf(const Cards* card) {
    return (dynamic_cast<const Kinds*>(card) || ...);
}

// One move of a hero who cannot die, and who keeps off everything that opens a panel or ends the floor.
void PlayOn(RunFixture& run) {
    // Filled up again before every move, so damage never adds up over a run.
    run.Hero().hp = run.Hero().maxHp = kPlentyOfHealth;
    std::vector<Cards*> choices = run.Hero().Neighbours();
    // Works as a list of what is allowed: a kind of card not named here is avoided.
    std::erase_if(choices, [](const Cards* card) {
        return !IsOneOf<EnemyCards, ArmsCards, BloodCards, PoisonCards, CoinCards, BlankCards, BoomCard>(
            card);
    });
    // With nowhere to go, this call lays a fresh board instead of moving, and the next call plays
    // on it.
    if (choices.empty()) return run.Lay({"e e w e", "c H b e", "e p e c", "b e w e"});
    run.Tap(CellPoint(Random::Pick(choices)->GetCell()));
    if (!run.Settle()) throw std::runtime_error("the board stayed locked");
}

void DrawBoardAtRest(benchmark::State& state) {
    RunFixture run;
    FrameTimer timer(run);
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
    // Created once the board is laid, so that setting it up adds no samples.
    FrameTimer timer(run);
    for ([[maybe_unused]] auto pass : state) {
        // The bomb goes to whichever of the two corners the hero is not on, so it never takes his
        // place.
        const Cell corner = run.Hero().GetCell() == Cell{1, 1} ? Cell{4, 1} : Cell{1, 1};
        // The blast comes before PlayOn fills up his health, so it is done here as well.
        run.Hero().hp = run.Hero().maxHp = kPlentyOfHealth;
        run.Put<BoomCard>(corner.x, corner.y, run.Manager().boomCard).Boom();
        run.Settle();
        PlayOn(run);
    }
    timer.Report(state);
}

void DrawPlayedRun(benchmark::State& state) {
    RunFixture run({.level = kBossStage - 1});
    FrameTimer timer(run);
    for ([[maybe_unused]] auto pass : state) {
        PlayOn(run);
    }
    timer.Report(state);
}

void DrawScrollingMap(benchmark::State& state) {
    constexpr int kSwipes = 12;
    Game game;
    LogIn(game);
    FrameTimer timer(game);
    for ([[maybe_unused]] auto pass : state) {
        // Swipes 0 to 11 go by +150 and 12 to 23 by -150, so the map is scrolled one way and then
        // back.
        for (int swipe = 0; swipe < 2 * kSwipes; ++swipe) {
            game.Swipe(game.device.screen / 2.f, {0, swipe < kSwipes ? 150 : -150});
            game.Wait(0.3f);
        }
    }
    timer.Report(state);
}

// Has no FrameTimer, so nothing is drawn. The clock's frames since the set-up are divided by the
// benchmark's elapsed time: 6000 steps in 2 seconds give 3000.
void StepEndlessFloor(benchmark::State& state) {
    RunFixture run({.level = GameManager::kEndlessLevel});
    run.Manager().floor = static_cast<int>(state.range());
    const std::int64_t before = run.world->clock.frame;
    for ([[maybe_unused]] auto pass : state) {
        PlayOn(run);
    }
    state.counters["steps"] = {static_cast<double>(run.world->clock.frame - before),
                               benchmark::Counter::kIsRate};
}

// The tour opens every panel for the first time, which is when a frame takes longest.
void DrawTourStop(benchmark::State& state, const TourStop* stop) {
    Game game({.install = stop->install});
    // Hooked up before the visit, so the first opening of a panel is among the samples.
    FrameTimer timer(game);
    for ([[maybe_unused]] auto pass : state) {
        stop->visit(game);
    }
    timer.Report(state);
}

// The iterations are fixed, or the library would choose how often to repeat each benchmark.
BENCHMARK(DrawBoardAtRest)->Iterations(1);
BENCHMARK(DrawBusiestBoard)->Iterations(20);
BENCHMARK(DrawPlayedRun)->Iterations(200);
BENCHMARK(DrawScrollingMap)->Iterations(1);
BENCHMARK(StepEndlessFloor)->Arg(1)->Arg(100)->Iterations(2000);

}  // namespace

void Snap(const std::string&) {}

int main(int argc, char** argv) {
    for (const auto& [name, stop] : TourStop::All()) {
        // One iteration, because a second visit would find the panels already opened. The stops
        // are known only at run time, so they are registered here, before the benchmarks run.
        benchmark::RegisterBenchmark(("DrawTourStop/" + name).c_str(), DrawTourStop, stop)->Iterations(1);
    }
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
