// The fate card opens the panel on which a fate is drawn, and then lets the hero in.
#pragma once

#include "board/cards/fragile_card.h"
#include "engine/scene/template.h"

class FateCards : public FragileCard {
public:
    void CardEvent() override;
    void RemoveCard() override;

    void ShowFate();
    void FateOver();
    void NormalFate() {}
    Sequence OpenFateCardAnim();

    Template fateUI;

protected:
    void Start() override { GetCardMessage(); }

private:
    Sequence FateOverAnim();
};
