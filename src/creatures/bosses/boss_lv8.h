// The mutant king heals a little every turn, and mutates once it is the last enemy on the board.
#pragma once

#include "creatures/enemies/attack_enemy.h"
#include "engine/ui/text.h"

class BossLv8 : public AttackEnemy {
public:
    Ref<SceneObject> role1;  // its figure before the mutation
    Ref<SceneObject> role2;  // and after
    int liveTurn = 0;
    bool haveEvoluted = false;

protected:
    void Start() override {
        role = role1;
        AttackEnemy::Start();
    }

    void Act() override {
        ++liveTurn;
        if (isFreezing) return ForgetHero();
        AddHP(1);
        AttackEnemy::Act();
        if (!haveEvoluted && IsReadyToEvolve(liveTurn)) Mutate();
    }

private:
    static constexpr int kMutatedAttack = 10;

    void Mutate() {
        Evolve(*role2);
        haveEvoluted = true;
        ap = kMutatedAttack;
        apText->SetNumber(ap);
    }
};
