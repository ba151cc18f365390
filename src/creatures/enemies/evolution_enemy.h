// Harmless until it is the last enemy on the board. Then it evolves, and warns and strikes.
#pragma once

#include "creatures/enemies/warning_enemy.h"
#include "engine/ui/text.h"

class EvolutionEnemy : public WarningEnemy {
public:
    Ref<SceneObject> role1;  // its figure before evolving
    Ref<SceneObject> role2;  // and after
    Ref<SceneObject> sword;  // the attack label's icon
    int liveTurn = 0;
    bool haveEvoluted = false;

protected:
    void Start() override {
        role = role1;
        WarningEnemy::Start();
        liveTurn = 0;
    }

    void Act() override {
        ++liveTurn;
        if (haveEvoluted) return WarningEnemy::Act();
        if (isFreezing || !IsReadyToEvolve(liveTurn)) return;

        Evolve(*role2);
        haveEvoluted = true;
        sword->Show();
        apText->Object().Show();
        apText->SetNumber(Damage());
    }

    void Strike() override { StrikeHero(Damage()); }

private:
    int Damage() const { return enemyLevel + 3; }
};
