// The monster that hides in a chest. It never acts.
#pragma once

#include "creatures/enemies/enemy_cards.h"

class BoxEnemy : public EnemyCards {};
