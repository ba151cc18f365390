// A key that lies on the board. The generator places none: an enemy carries each floor's key.
#pragma once

#include "board/cards/cards.h"

class KeyCards : public Cards {
public:
    void Test() override;
    void CardEvent() override;
    void RemoveCard() override { Object().Destroy(); }

protected:
    void Start() override;
};
