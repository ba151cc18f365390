// The blue skeleton strikes without warning, and no status takes hold of it.
#pragma once

#include "creatures/enemies/quick_attack_enemy.h"

class BossLv4 : public QuickAttackEnemy {
public:
    void SetPoison() override { ShrugOffStatus(); }
    void SetBurn() override { ShrugOffStatus(); }
    void SetFrozen() override { ShrugOffStatus(); }

protected:
    int Damage() const override { return 2; }
};
