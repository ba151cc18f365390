// The chest opens where it stands, on a weapon, a potion, coins or a monster.
#pragma once

#include "board/cards/fragile_card.h"
#include "engine/scene/template.h"

class BoxCards : public FragileCard {
public:
    void CardEvent() override;
    void RemoveCard() override;

    Template boxEnemy;

protected:
    void Start() override { GetCardMessage(); }

private:
    enum class Content { Weapon, Potion, Monster, Coins };

    Sequence OpenBoxAnim();
    void Reveal(Content content) const;
};
