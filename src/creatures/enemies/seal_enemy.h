// Seals the hero's skills for as long as its card is on the board, frozen or even dying.
#pragma once

#include "creatures/enemies/enemy_cards.h"
#include "creatures/hero/hero_card.h"

class SealEnemy : public EnemyCards {
public:
    void UpdateTextAfter() override {
        EnemyCards::UpdateTextAfter();
        HeroCard::instance->IsSealed();
    }
};
