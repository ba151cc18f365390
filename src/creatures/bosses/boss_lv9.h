// The demon king heals and hurls a fireball every turn, wherever the hero stands.
#pragma once

#include "board/effects/out_effect_manager.h"
#include "creatures/enemies/enemy_cards.h"
#include "creatures/hero/hero_card.h"

class BossLv9 : public EnemyCards {
protected:
    void Act() override {
        if (isFreezing) return;
        HeroCard& hero = *HeroCard::instance;
        AddHP(kHealing);
        hero.BeHit_Attack(ap);
        Instantiate(OutEffectManager::instance->fireballEffect, hero.Position());
    }

private:
    static constexpr int kHealing = 2;
};
