// What potions and poison have in common: the pharmacist can make them explode.
#pragma once

#include "board/cards/fragile_card.h"

class BottleCard : public FragileCard {
public:
    void Test() override;
    // Blasts every neighbour that is no bottle itself, and is gone a moment later.
    void Boom();

private:
    Sequence BoomAnim();
};
