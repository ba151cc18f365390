// The crab pinches a few coins with every strike.
#pragma once

#include "board/game_manager.h"
#include "creatures/enemies/attack_enemy.h"

class BossLv1 : public AttackEnemy {
public:
    Template stealMoney;

protected:
    void Strike() override {
        StealMoney();
        AttackEnemy::Strike();
    }

private:
    static constexpr int kCoins = 3;

    void StealMoney() {
        if (GameManager::instance->moneyInLevel >= kCoins) Steal(stealMoney, enemyLevel * kCoins);
    }
};
