// The slime king heals a little every turn.
#pragma once

#include "creatures/enemies/attack_enemy.h"

class BossLv2 : public AttackEnemy {
protected:
    void Act() override {
        if (!isFreezing) AddHP(1);
        AttackEnemy::Act();
    }
};
