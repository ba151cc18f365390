// The bottle that poisons the hero.
#pragma once

#include "board/cards/bottle_card.h"

class PoisonCards : public BottleCard {
public:
    void CardEvent() override;
    void RemoveCard() override;
    void UpdateText() {}

protected:
    void Start() override { GetCardMessage(); }
};
