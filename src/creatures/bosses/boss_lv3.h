// The poisonous spider's bite also poisons the hero and drains the weapon. Poison does nothing to it.
#pragma once

#include "creatures/enemies/attack_enemy.h"
#include "creatures/hero/hero_card.h"

class BossLv3 : public AttackEnemy {
public:
    void SetPoison() override {}

protected:
    void Strike() override {
        HeroCard::instance->SetPoison();
        AttackEnemy::Strike();
        WeakHero();
    }

private:
    void WeakHero() { HeroCard::instance->WeakAttackPower(enemyLevel); }
};
