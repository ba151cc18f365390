/*
 * Plays one campaign and checks it twice: after each step while it runs, and once more from the
 * save on disk. PlayCampaign owns the temporary folder, which has to outlive both Play and
 * ReadSave. All findings pass through Outcome::Note, which keeps each text once.
 */
#include "play/soak/campaign/campaign.h"

#include <fmt/core.h>

#include <utility>

#include "platform/saves/sqlite_saves.h"
#include "play/board_invariants.h"
#include "play/journey.h"
#include "play/soak/campaign/heroes.h"
#include "screens/map/level_button.h"
#include "support/temporary_folder.h"

namespace campaign {
namespace {

void Watch(Game& game, Outcome& outcome) {
    // Counted before the checks, so that a violation is printed with the step that revealed it.
    ++outcome.steps;
    outcome.Note(BoardFault());
    // Taking the errors out of the log keeps the next step from seeing them again. Notes and sound
    // effects are dropped so they don't pile up over a long campaign.
    for (const std::string& error : std::exchange(game.log.errors, {})) {
        outcome.Note(error);
    }
    game.log.notes.clear();
    game.audio.effects.clear();
}

void Play(const Options& options, const std::string& dataFolder, Outcome& outcome) {
    // Declared before the game, which holds a pointer to it, and so destroyed after it.
    SqliteSaves saves(dataFolder);
    Game game({.seed = options.seed, .saves = &saves});
    game.afterStep = [&] { Watch(game, outcome); };
    const HeroChoice& secondHero = kHeroesForSale.at(options.seed % kHeroesForSale.size());
    try {
        PlayCareer(game, options.player, secondHero, outcome.record);
    } catch (const std::exception& failure) {
        // A career that gets stuck becomes a violation, so the picture is still taken and the save
        // still read.
        outcome.Note(failure.what());
    }
    if (game.ads.shows > 0) outcome.Note("an ad was shown");
    if (!options.picture.empty()) game.Screenshot(options.picture);
}

void ReadSave(const std::string& dataFolder, Outcome& outcome) {
    SqliteSaves saves(dataFolder);
    for (int stage = 1; stage <= GameManager::kLastLevel; ++stage) {
        const int state = saves.guarded.GetInt(PlayerKey("Level", std::to_string(stage)));
        outcome.stagesCleared += state == LevelButton::Cleared;
    }
    const bool complete =
        outcome.stagesCleared == GameManager::kLastLevel && saves.plain.HasKey(PlayerKey("Level99"));
    // A campaign that has already failed will often lack stages too, so this is noted only when
    // nothing else explains the gap.
    if (!complete && outcome.violations.empty()) outcome.Note("the save lacks a stage or the checkpoint");
}

}  // namespace

void Outcome::Note(const std::string& violation) {
    if (violation.empty() || !violations.insert(violation).second) return;
    fmt::print(stderr, "step {}: {}\n", steps, violation);
}

Outcome PlayCampaign(const Options& options) {
    const TemporaryFolder dataFolder;
    Outcome outcome;
    Play(options, dataFolder.Path(), outcome);
    ReadSave(dataFolder.Path(), outcome);
    return outcome;
}

}  // namespace campaign
