// `soak monkey`: a monkey plays the game for each of many seeds, under the eyes of a referee.
#include "play/soak/monkey/monkey.h"

#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "app/overlays/built_in_ads.h"
#include "play/shipped.h"
#include "play/sight.h"
#include "play/soak/child_process.h"
#include "play/soak/monkey/referee.h"
#include "play/soak/soak.h"
#include "support/temporary_folder.h"

namespace {

// Real seconds after which a step that has not ended is an endless loop.
constexpr unsigned kHungSeconds = 60;
// Painting costs far more than playing.
constexpr int kSeedsPerPaintedOne = 20;
constexpr int kStepsPerPainting = 1000;

struct Options {
    std::string seeds = "1..100";
    int steps = 20'000;
    int jobs = 1;
    bool trace = false;
    std::string screenshots;
};

struct Job {
    int seed = 0;
    std::shared_ptr<int> step = MakeSharedWithChildren<int>();  // known even after a crash
};

// "7" or "1..100".
std::pair<int, int> ParseSeeds(const std::string& text) {
    int first = 0;
    int last = 0;
    const int read = std::sscanf(text.c_str(), "%d..%d", &first, &last);
    // A lone "7" reads one number and plays that seed only, while "5..3" or text without a leading
    // number throws.
    if (read < 1 || (read == 2 && last < first)) throw std::runtime_error("no range of seeds: " + text);
    return {first, read == 1 ? first : last};
}

// Plays one seed until the step limit or the first violation and returns its tally. The same dice
// serve the scenario, the save and the monkey in turn, so adding or moving a draw changes what
// every later choice of a seed will be.
Tally PlaySeed(const Job& job, const Options& options) {
    int& step = *job.step;
    const auto trace = [&](const std::string& line) {
        if (!options.trace) return;
        fmt::print("{:6} {}\n", step, line);
        std::fflush(stdout);
    };
    // The game is seeded with the number itself and the dice with its complement, so the two do
    // not draw the same sequence.
    Dice dice(~static_cast<std::uint64_t>(job.seed));
    const Scenario scenario = Scenario::Draw(dice);
    trace(scenario.Describe());

    BuiltInAds builtInAds;
    Game game({.language = scenario.language,
               .screen = scenario.screen,
               .seed = static_cast<std::uint64_t>(job.seed),
               .ads = scenario.builtInAds ? &builtInAds : nullptr});
    scenario.PrepareSave(game, dice);

    Tally tally{{"saves/" + scenario.SaveName(), 1}};
    Referee referee(game, tally);
    game.afterStep = [&] {
        // Counted before the referee looks, so a violation or a crash in Watch is reported with
        // the step that caused it.
        ++step;
        referee.Watch();
        // Seed 40 is painted at steps 1000, 2000 and so on; seed 41 is never painted.
        if (job.seed % kSeedsPerPaintedOne == 0 && step % kStepsPerPainting == 0) {
            Shipped::Get().renderer.DrawStill(game.world->Draw(), game.device.screen);
        }
    };
    Monkey monkey(game, scenario, dice);
    monkey.onAction = trace;
    monkey.onTap = [&tally](const SceneObject& control) { ++tally["controls/" + PathOf(control)]; };
    try {
        // The limit is tested between actions, and one action can take many steps, so a seed may
        // end a little past it.
        for (game.Step(); step < options.steps; monkey.Act()) {
            // Each pass replaces the pending alarm. If an action outlasts it, SIGALRM ends the
            // process, which the parent sees as a failed child.
            alarm(kHungSeconds);
            monkey.lost = referee.IsStalled();
        }
    } catch (const std::exception& violation) {
        fmt::print("seed {}, step {}: {}\n", job.seed, step, violation.what());
        // A caught violation still lets the child end normally, so it reaches the total through
        // the tally; a crash is counted by the parent instead.
        tally["violations"] = 1;
        if (!options.screenshots.empty())
            game.Screenshot(fmt::format("{}/seed-{}.png", options.screenshots, job.seed));
    }
    tally["restarts"] = monkey.restarts;
    tally["adsShown"] = game.ads.shows;
    return tally;
}

// Groups with many members are reported by how many of them were reached.
SoakReport Summarise(const Tally& tally) {
    // These start at zero so that they appear even if nothing was tallied; the exit code is
    // decided by "violations".
    SoakReport report{{"seeds", 0}, {"steps", 0}, {"moves", 0}, {"runs", 0}, {"violations", 0}};
    for (const auto& [name, count] : tally) {
        const std::size_t slash = name.find('/');
        const std::string group = name.substr(0, slash);
        if (slash == std::string::npos) {
            report[name] = count;
        } else if (group == "stages" || group == "controls") {
            // "controls/A" with 5 and "controls/B" with 2 become "controls": 2, while other groups
            // keep each member's own count.
            report[group] = report.value(group, 0) + 1;
        } else {
            report[group][name.substr(slash + 1)] = count;
        }
    }
    return report;
}

// Gives every seed its own child process, so a crash costs one seed and not the whole range. A
// child leaves its tally in a file named after the seed, and the parent adds it in when that child
// ends.
SoakReport PlaySeeds(const Options& options) {
    const auto [first, last] = ParseSeeds(options.seeds);
    const TemporaryFolder results;
    Shipped::Get();  // loaded once for all the children

    Tally total;
    std::map<pid_t, Job> running;
    const auto collect = [&] {
        const ChildEnd end = AwaitAnyChild();
        const Job job = running.extract(end.id).mapped();
        ++total["seeds"];
        total["steps"] = SaturatingAdd(total["steps"], *job.step);
        // A failed child may have left no complete tally, so just its seed, its steps from shared
        // memory and one violation are counted.
        if (!end.Succeeded()) {
            fmt::print("seed {}, step {}: {}\n", job.seed, *job.step, end.Describe());
            ++total["violations"];
            return;
        }
        const Tally tally = SoakReport::parse(std::ifstream(results / std::to_string(job.seed)));
        for (const auto& [name, count] : tally) {
            total[name] += count;
        }
    };
    for (int seed = first; seed <= last; ++seed) {
        // At the limit, waits for any child to end before starting another; with one job the seeds
        // run strictly in turn.
        if (std::ssize(running) >= options.jobs) collect();
        const Job job{.seed = seed};
        const pid_t id = StartChild([&] {
            // The stream is a temporary, closed at the end of this statement, so the file is
            // complete before the child ends.
            std::ofstream(results / std::to_string(seed)) << SoakReport(PlaySeed(job, options));
            return EXIT_SUCCESS;
        });
        running.emplace(id, job);
    }
    while (!running.empty()) {
        collect();
    }
    return Summarise(total);
}

const SoakCommand command("monkey", "Plays at random and checks every step", [](CLI::App& app) {
    // The parser fills these fields after this function has returned, and the returned runner
    // reads them later still, so they are held by a shared pointer.
    const auto options = std::make_shared<Options>();
    app.option_defaults()->always_capture_default();
    app.add_option("--seeds", options->seeds, "One seed, or a range A..B");
    app.add_option("--steps", options->steps, "Steps for each seed")->check(CLI::PositiveNumber);
    app.add_option("--jobs", options->jobs, "Seeds played at a time")->check(CLI::PositiveNumber);
    app.add_flag("--trace", options->trace, "Print every action: for replaying one seed");
    app.add_option("--screenshots", options->screenshots, "Folder for a picture of each violation")
        ->check(CLI::ExistingDirectory);
    return [options] { return PlaySeeds(*options); };
});

}  // namespace
