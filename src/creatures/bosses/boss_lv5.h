// The grim reaper dodges every other hit. A weapon that misses is worn down all the same.
#pragma once

#include "board/effects/out_effect_manager.h"
#include "board/game_manager.h"
#include "creatures/enemies/attack_enemy.h"
#include "engine/ports/random.h"

class BossLv5 : public AttackEnemy {
public:
    void BeHit_Attack(int power) override {
        if (Dodge()) {
            GameManager::instance->UpdateAfter();
        } else {
            AttackEnemy::BeHit_Attack(power);
        }
    }

    void BeHit_Boom(int power) override {
        if (!Dodge()) AttackEnemy::BeHit_Boom(power);
    }

    void BeHit_Other(int power) override {
        if (!Dodge()) AttackEnemy::BeHit_Other(power);
    }

private:
    static constexpr Vec3 kMissOffset{0, 0.2f, 0};

    bool Dodge() {
        if (isBroken || Random::Int(0, 1) == 0) return false;
        Instantiate(OutEffectManager::instance->miss, Position() + kMissOffset);
        return true;
    }
};
