// From its second turn on, strikes a hero beside it without any warning.
#pragma once

#include "creatures/enemies/enemy_cards.h"
#include "engine/ui/text.h"

class QuickAttackEnemy : public EnemyCards {
public:
    int liveTurn = 0;

protected:
    void Start() override {
        EnemyCards::Start();
        liveTurn = 0;
        apText->SetNumber(Damage());
    }

    void Act() override {
        if (++liveTurn < 2 || isFreezing || !IsBesideHero()) return;
        StrikeHero(Damage());
        ShowAction();
    }

    virtual int Damage() const { return ap; }
};
