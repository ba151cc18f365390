// The shop's card. It survives every hit, and one visit uses it up.
#pragma once

#include "board/cards/cards.h"

class BusinessCards : public Cards {
public:
    void CardEvent() override;
    void RemoveCard() override;

    void ShowCommodity();
    // Closes the shop, whether or not anything was bought, and lets the hero in.
    void CompeleteTransaction();

    Ref<SceneObject> gamePrefabs;

protected:
    void Start() override { GetCardMessage(); }
};
