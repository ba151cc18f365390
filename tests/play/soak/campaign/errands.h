// What the campaign's player does on the home screen between runs.
#pragma once

#include "play/game.h"
#include "play/soak/campaign/heroes.h"

namespace campaign {

// Opens the stages' chests and claims the achievements.
void CollectEarnings(Game& game);
// Spends coins on masteries, the hero's skills and relics, and gems on rare relics.
void GoShopping(Game& game, const HeroChoice& hero);
void UnlockHero(Game& game, const HeroChoice& hero);
// On the start panel: fills the slots with the best relics owned.
void WearBestRelics(Game& game);

}  // namespace campaign
