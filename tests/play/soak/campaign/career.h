// A player's whole way through the game, from the first launch to the endless mode
// with a second hero.
#pragma once

#include <array>

#include "board/game_manager.h"
#include "play/game.h"

namespace campaign {

struct HeroChoice;

using PerStage = std::array<int, GameManager::kLastLevel>;

struct Player {
    int turnsAhead = 2;
    bool narrates = false;
};

struct Record {
    // For each stage, the runs on it up to its first win.
    PerStage attempts{};
    // And how low the hero's hit points fell in the first of them, in percent.
    PerStage lowestHealth{};
    int runs = 0;
    int deaths = 0;
    int turns = 0;
    int endlessFloor = 0;  // the highest after the final panel
};

// Writes into the record as it goes. Throws when the player gets no further.
void PlayCareer(Game& game, const Player& player, const HeroChoice& secondHero, Record& record);

}  // namespace campaign
