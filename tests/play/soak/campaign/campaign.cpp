// `soak campaign`: a sensible player without ads, from an empty data folder to the end of the game.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <set>

#include "platform/saves/sqlite_saves.h"
#include "play/board_invariants.h"
#include "play/journey.h"
#include "play/soak/campaign/career.h"
#include "play/soak/soak.h"
#include "screens/map/level_button.h"
#include "support/temporary_folder.h"

namespace campaign {
namespace {

struct Options {
    std::uint64_t seed = 1;
    bool narrate = false;
    std::string picture;
};

struct Outcome {
    Record record;
    std::int64_t steps = 0;
    std::set<std::string> violations;

    void Note(const std::string& violation) {
        if (violation.empty() || !violations.insert(violation).second) return;
        fmt::print(stderr, "step {}: {}\n", steps, violation);
    }
};

void Watch(Game& game, Outcome& outcome) {
    ++outcome.steps;
    outcome.Note(BoardFault());
    for (const std::string& error : std::exchange(game.log.errors, {})) {
        outcome.Note(error);
    }
    game.log.notes.clear();
    game.audio.effects.clear();
}

void Play(const Options& options, const std::string& dataFolder, Outcome& outcome) {
    SqliteSaves saves(dataFolder);
    Game game({.seed = options.seed, .saves = &saves});
    game.afterStep = [&] { Watch(game, outcome); };
    try {
        PlayCareer(game, outcome.record, options.narrate);
    } catch (const std::exception& failure) {
        outcome.Note(failure.what());
    }
    if (game.ads.shows > 0) outcome.Note("an ad was shown");
    if (!options.picture.empty()) game.Screenshot(options.picture);
}

// What counts is what has reached the disk.
int ReadStagesCleared(const std::string& dataFolder, Outcome& outcome) {
    SqliteSaves saves(dataFolder);
    int cleared = 0;
    for (int stage = 1; stage <= GameManager::kLastLevel; ++stage) {
        cleared += saves.guarded.GetInt(PlayerKey("Level", std::to_string(stage))) == LevelButton::Cleared;
    }
    const bool complete = cleared == GameManager::kLastLevel && saves.plain.HasKey(PlayerKey("Level99"));
    if (!complete && outcome.violations.empty()) outcome.Note("the save lacks a stage or the checkpoint");
    return cleared;
}

SoakReport Run(const Options& options) {
    const TemporaryFolder dataFolder;
    Outcome outcome;
    Play(options, dataFolder.Path(), outcome);
    const int stagesCleared = ReadStagesCleared(dataFolder.Path(), outcome);
    const Record& record = outcome.record;
    return {{"seed", options.seed},
            {"stagesCleared", stagesCleared},
            {"endlessFloor", record.endlessFloor},
            {"runs", record.runs},
            {"replays", record.replays},
            {"deaths", record.deaths},
            {"turns", record.turns},
            {"steps", outcome.steps},
            {"violations", outcome.violations.size()},
            {"attempts", record.attempts}};
}

const SoakCommand command("campaign",
                          "Plays from the first launch through the last stage into the endless mode",
                          [](CLI::App& command) -> SoakCommand::Run {
                              const auto options = std::make_shared<Options>();
                              command.add_option("--seed", options->seed, "The game's seed");
                              command.add_flag("--narrate", options->narrate, "Print a line for each run");
                              command.add_option("--picture", options->picture,
                                                 "Save the last screen as this PNG file");
                              return [options] { return Run(*options); };
                          });

}  // namespace
}  // namespace campaign
