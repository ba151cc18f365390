// The empty path: stepping on it only moves the hero.
#pragma once

#include "board/cards/cards.h"

class BlankCards : public Cards {
public:
    void Test() override;
    void CardEvent() override;
    void RemoveCard() override;

protected:
    void Start() override { GetCardMessage(); }
};
