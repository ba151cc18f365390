// The way to the next floor.
#pragma once

#include "board/cards/cards.h"

class StairsCards : public Cards {
public:
    void Test() override {}
    void CardEvent() override;
    void RemoveCard() override;

    bool isOpen = false;

protected:
    void Start() override { GetCardMessage(); }
};
