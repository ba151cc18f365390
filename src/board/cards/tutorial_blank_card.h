// The path behind the hero in the tutorial. It is in no registry, and nothing can enter it.
#pragma once

#include "board/cards/cards.h"

class TutorialBlankCard : public Cards {
public:
    void Test() override;
    void RemoveCard() override { Object().Destroy(); }

protected:
    void Start() override { GetCardMessage(); }
};
