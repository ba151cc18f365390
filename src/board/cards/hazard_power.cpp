/*
 * Draws a hazard's strength at random from a range that rises with progress.
 */
#include "board/cards/hazard_power.h"

#include "board/game_manager.h"
#include "engine/ports/random.h"

int HazardPower::Roll() const {
    constexpr int kSpread = 2;
    const GameManager& game = *GameManager::instance;
    if (game.IsEndless()) {
        // With inEndless 4 on floor 20 the range is 8 to 11.
        return Random::Int(game.floor / 5 + inEndless, game.floor / 4 + inEndless + kSpread);
    }
    return Random::Int(game.level / 3 + inStages, game.level / 2 + inStages + kSpread);
}
