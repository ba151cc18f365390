// Coins for the run's purse, and the gems that take their place in the endless mode. No hit harms them.
#pragma once

#include "board/cards/cards.h"
#include "engine/base/guarded_int.h"

class Text;

class CoinCards : public Cards {
public:
    void Test() override;
    void CardEvent() override;
    void RemoveCard() override;

    Ref<Text> coinText;
    GuardedInt coinNum;

protected:
    void Start() override;
    // With the hero's bonus.
    int Worth() const;
};

// Gems do not fly: they are saved at once.
class CoinCards99 : public CoinCards {
public:
    void CardEvent() override;
};
