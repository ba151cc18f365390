// `soak balance`: many campaigns, summed up as the table in docs/balance.md.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <numeric>

#include "board/game_manager.h"
#include "play/soak/campaign/campaign.h"
#include "play/soak/soak.h"
#include "screens/map/level_button.h"

namespace {

using campaign::Record;
using Records = std::vector<Record>;

// Each of the two players meets every seed, so ten seeds make the twenty campaigns that the
// command's description promises.
constexpr int kSeeds = 10;
constexpr campaign::Player kHasty{.turnsAhead = 1};

// Adds to the caller's count instead of resetting it, so the calls for both players share one
// total. The records keep the order of the seeds: the first is seed 1.
Records PlayAllSeeds(const campaign::Player& player, std::size_t& violations) {
    Records records;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        const campaign::Outcome outcome = campaign::PlayCampaign({.seed = seed, .player = player});
        violations += outcome.violations.size();
        records.push_back(outcome.record);
    }
    return records;
}

// The member pointer picks which per-stage array to read. Stages count from 1 and the arrays from
// 0, so stage 1 reads element 0, and at() throws on a stage out of range.
std::vector<int> Column(const Records& records, campaign::PerStage Record::*figure, int stage) {
    std::vector<int> column;
    for (const Record& record : records) {
        column.push_back((record.*figure).at(stage - 1));
    }
    return column;
}

// Needs at least one value, which the fixed number of seeds provides. Attempts of 1, 2 and 2 give
// 5 / 3, printed as 1.7.
double Mean(const std::vector<int>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

SoakReport PrintTable() {
    std::size_t violations = 0;
    const Records sensible = PlayAllSeeds({}, violations);
    const Records hasty = PlayAllSeeds(kHasty, violations);
    fmt::print("| Stage | Attempts, seeds 1 to {} | Mean | Lowest health | Mean when hasty |\n", kSeeds);
    fmt::print("|---|---|--:|--:|--:|\n");
    for (int stage = 1; stage <= GameManager::kLastLevel; ++stage) {
        const std::vector<int> attempts = Column(sensible, &Record::attempts, stage);
        fmt::print("| {}{} | {} | {:.1f} | {:.0f}% | {:.1f} |\n", stage,
                   stage % GameManager::kStagesPerBoss == 0 ? " (boss)" : "", fmt::join(attempts, " "),
                   Mean(attempts), Mean(Column(sensible, &Record::lowestHealth, stage)),
                   Mean(Column(hasty, &Record::attempts, stage)));
    }
    // Only counts go into the report, because Outcome::Note has already printed each violation's
    // text.
    return {{"campaigns", sensible.size() + hasty.size()}, {"violations", violations}};
}

const SoakCommand command("balance", "Plays twenty campaigns and prints the attempts that each stage took",
                          [](CLI::App&) -> SoakCommand::Run { return PrintTable; });

}  // namespace
