// What a player learns about each kind of enemy from its card's description, or the hard way.
#pragma once

#include "play/soak/campaign/board_view.h"

class EnemyCards;

namespace campaign {

constexpr int kDragonBlast = 15;
constexpr int kDragonFuse = 3;

Habits HabitsOf(const EnemyCards& enemy);
// The turns until it blasts its neighbours; 0 for all but the dragon.
std::int8_t FuseOf(const EnemyCards& enemy);

}  // namespace campaign
