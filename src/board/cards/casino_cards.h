// The casino's card. The generator never places one, but any spawner may.
#pragma once

#include "board/cards/cards.h"
#include "engine/scene/template.h"

class CasinoCards : public Cards {
public:
    void CardEvent() override;
    // It stays open for business all the same.
    void BeHit_Boom(int /*power*/) override { isBroken = true; }
    void RemoveCard() override;

    void ShowCasino();
    void BetOver();

    Template casinoUI;

protected:
    void Start() override { GetCardMessage(); }
};
