// One whole game in a data folder of its own, with the board and the log watched at every step.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "play/soak/campaign/career.h"

namespace campaign {

struct Options {
    std::uint64_t seed = 1;
    Player player;
    std::string picture;  // where to save the last screen, if anywhere
};

struct Outcome {
    // Prints a violation that is new; an empty text is none.
    void Note(const std::string& violation);

    Record record;
    int stagesCleared = 0;  // as read back from the disk
    std::int64_t steps = 0;
    std::set<std::string> violations;
};

Outcome PlayCampaign(const Options& options);

}  // namespace campaign
