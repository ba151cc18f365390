// `soak campaign`: a sensible player without ads, from an empty data folder to the end of the game.
#include "play/soak/campaign/campaign.h"

#include <CLI/CLI.hpp>

#include "play/soak/soak.h"

namespace {

// Runs the whole campaign before it reports anything. Stages cleared come from the save on disk,
// while the runs, deaths and attempts were counted during play.
SoakReport Run(const campaign::Options& options) {
    const campaign::Outcome outcome = campaign::PlayCampaign(options);
    const campaign::Record& record = outcome.record;
    return {{"seed", options.seed},
            {"stagesCleared", outcome.stagesCleared},
            {"endlessFloor", record.endlessFloor},
            {"runs", record.runs},
            {"deaths", record.deaths},
            {"turns", record.turns},
            {"steps", outcome.steps},
            {"violations", outcome.violations.size()},
            {"attempts", record.attempts},
            {"lowestHealth", record.lowestHealth}};
}

SoakCommand::Run Declare(CLI::App& command) {
    constexpr int kDeepestForesight = 6;
    // The parser writes into these options through references after this function has returned, so
    // they live on the heap. The returned closure shares ownership and reads them only when it is
    // called, by which time the flags have been filled in.
    const auto options = std::make_shared<campaign::Options>();
    command.add_option("--seed", options->seed, "The game's seed");
    // Without the flag the player keeps the default of 2 turns; values outside 1 to 6 are refused
    // during parsing.
    command.add_option("--foresight", options->player.turnsAhead, "How many turns the player thinks ahead")
        ->check(CLI::Range(1, kDeepestForesight));
    command.add_flag("--narrate", options->player.narrates, "Print a line for each run");
    command.add_option("--picture", options->picture, "Save the last screen as this PNG file");
    return [options] { return Run(*options); };
}

const SoakCommand command("campaign",
                          "Plays from the first launch through the last stage into the endless mode",
                          Declare);

}  // namespace
