// Leaves a lit bomb when it dies. The strongest of them is proof against blasts.
#pragma once

#include "board/game_manager.h"
#include "creatures/enemies/enemy_cards.h"

class BoomEnemy : public EnemyCards {
public:
    void BeHit_Boom(int power) override {
        if (enemyLevel != kBlastProofLevel) EnemyCards::BeHit_Boom(power);
    }

protected:
    bool AlwaysLeavesRemains() const override { return true; }

    void LeaveRemains() override {
        GameManager& game = *GameManager::instance;
        game.InsBoomCards(Position(), game.otherPrefabs);
    }

private:
    static constexpr int kBlastProofLevel = 3;
};
