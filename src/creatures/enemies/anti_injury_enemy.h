// Its spikes hurt a hero who hits it with a weapon.
#pragma once

#include "creatures/enemies/enemy_cards.h"
#include "creatures/hero/hero_card.h"

class AntiInjuryEnemy : public EnemyCards {
public:
    void BeHit_Attack(int power) override {
        if (isBroken) return;
        LoseHp(power);
        if (!isFreezing) HeroCard::instance->BeHit_Attack(kSpikeDamage);
        BeHitAnim();
    }

private:
    static constexpr int kSpikeDamage = 2;
};
