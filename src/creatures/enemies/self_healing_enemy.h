// Heals itself by its level every turn.
#pragma once

#include "creatures/enemies/enemy_cards.h"

class SelfHealingEnemy : public EnemyCards {
protected:
    void Act() override {
        if (!isFreezing) AddHP(enemyLevel);
    }
};
