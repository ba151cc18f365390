// Warns, then strikes. No status takes hold of it.
#pragma once

#include "creatures/enemies/attack_enemy.h"

class ImmuneEnemy : public AttackEnemy {
public:
    void SetPoison() override { ShrugOffStatus(); }
    void SetBurn() override { ShrugOffStatus(); }
    void SetFrozen() override { ShrugOffStatus(); }
};
