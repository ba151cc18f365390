// The grave of a resurrecting enemy, which comes back unless the grave is broken in time.
#pragma once

#include "board/game_manager.h"
#include "creatures/enemies/enemy_cards.h"

class TombstoneCards : public EnemyCards {
public:
    Template resurrectionEnemy;
    int resurrectTime = 4;

protected:
    void Act() override {
        if (!isFreezing && --resurrectTime == 0) InsResurrectionCards();
    }

private:
    void InsResurrectionCards() {
        if (Dissolve()) GameManager::instance->SpawnEnemy(resurrectionEnemy, Position());
    }
};
