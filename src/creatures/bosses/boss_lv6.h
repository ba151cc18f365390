// The knight's armour halves a weapon's damage and hurts the hero in return, unless he is frozen.
#pragma once

#include "creatures/enemies/enemy_cards.h"
#include "creatures/hero/hero_card.h"

class BossLv6 : public EnemyCards {
public:
    void BeHit_Attack(int power) override {
        if (isBroken) return;
        const int damage = isFreezing ? power : power / 2;
        LoseHp(damage, damage);
        if (!isFreezing) HeroCard::instance->BeHit_Attack(kRebound);
        BeHitAnim();
    }

private:
    static constexpr int kRebound = 3;
};
