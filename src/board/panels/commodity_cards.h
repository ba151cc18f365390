// One weapon on offer in the shop. It stays from one shop to the next until it is bought or redrawn.
#pragma once

#include <array>

#include "board/cards/cards.h"

class Text;

class CommodityCards : public Cards {
public:
    // What an offer is drawn from.
    static constexpr std::array kKinds{AttackWay::Normal, AttackWay::Remote, AttackWay::Magic,
                                       AttackWay::DoubleheadSpear, AttackWay::Hammer};
    static constexpr std::array kElements{Property::Poison, Property::Fire, Property::Ice};

    void Buy();
    void CloseShop();
    // Draws a new offer.
    void ResetCom();

    int power = 0;
    int price = 0;
    Ref<Text> powerText;
    Ref<Text> priceText;
    Ref<SceneObject> armsPic;  // the one that is shown
    Ref<SceneObject> armsPics[kKinds.size()][kElements.size()];

protected:
    void Awake() override { ResetCom(); }
};
