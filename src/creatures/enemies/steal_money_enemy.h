// Warns, then steals from the run's purse. It takes no interest in a hero without coins.
#pragma once

#include "board/game_manager.h"
#include "board/music_manager.h"
#include "creatures/enemies/warning_enemy.h"

class StealMoneyEnemy : public WarningEnemy {
public:
    Template stealMoney;

protected:
    void Act() override {
        if (isFreezing || GameManager::instance->moneyInLevel > 0) WarningEnemy::Act();
    }

    void Strike() override {
        StealMoney();
        if (enemyLevel == kSelfHealingLevel) AddHP(1);
    }

private:
    static constexpr int kCoinsAtLevelOne = 5;
    static constexpr int kSelfHealingLevel = 2;

    void StealMoney() {
        MusicManager::PlayEffectSound(MusicManager::a_Steal);
        Steal(stealMoney, enemyLevel * enemyLevel * kCoinsAtLevelOne);
    }
};
