// A player's whole way through the game, from the first launch to the endless mode.
#pragma once

#include <array>

#include "board/game_manager.h"
#include "play/game.h"

namespace campaign {

struct Record {
    // For each stage, the runs on it up to its first win.
    std::array<int, GameManager::kLastLevel> attempts{};
    int runs = 0;
    int replays = 0;  // of cleared stages, for their coins
    int deaths = 0;
    int turns = 0;
    int endlessFloor = 0;  // the highest after the final panel
};

// Writes into the record as it goes. Throws when the player gets no further.
void PlayCareer(Game& game, Record& record, bool narrate);

}  // namespace campaign
