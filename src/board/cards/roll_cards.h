// The transfer card shuffles the whole board, the hero and itself included.
#pragma once

#include "board/cards/fragile_card.h"

class RollCards : public FragileCard {
public:
    void CardEvent() override;
    void RemoveCard() override;

    void Roll();
    void UpdateText() {}

protected:
    void Start() override { GetCardMessage(); }

private:
    Sequence ProtectUpdateAfter();
};
