// The base of the cards that any hit destroys, whatever its power, leaving a blank card.
#pragma once

#include "board/cards/cards.h"

class FragileCard : public Cards {
public:
    void BeHit_Boom(int /*power*/) override { Break(); }
    void BeHit_Attack(int /*power*/) override { Break(); }
    void BeHit_Other(int /*power*/) override { Break(); }

private:
    void Break() {
        isBroken = true;
        DieAnim();
    }
};
