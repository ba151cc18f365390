// Warns, then poisons the hero. Poison does nothing to it.
#pragma once

#include "creatures/enemies/warning_enemy.h"
#include "creatures/hero/hero_card.h"

class PoisonEnemy : public WarningEnemy {
public:
    void SetPoison() override { ShrugOffStatus(); }

protected:
    void Strike() override {
        GetDir_Enemy();
        HeroCard::instance->SetPoison();
    }
};
