// Warns, then drains the hero's weapon by its level.
#pragma once

#include "board/music_manager.h"
#include "creatures/enemies/warning_enemy.h"
#include "creatures/hero/hero_card.h"

class WeakEnemy : public WarningEnemy {
protected:
    void Strike() override {
        GetDir_Enemy();
        WeakHero();
    }

private:
    void WeakHero() {
        MusicManager::PlayEffectSound(MusicManager::a_Weak);
        HeroCard::instance->WeakAttackPower(enemyLevel);
    }
};
