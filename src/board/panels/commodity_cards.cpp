/*
 * Draws a weapon of random kind, element and power, prices it and shows its picture. Buy pays from
 * the run's purse and arms the hero; CloseShop ends the visit and draws the next offer.
 */
#include "board/panels/commodity_cards.h"

#include "board/cards/arms_cards.h"
#include "board/cards/business_cards.h"
#include "board/game_manager.h"
#include "creatures/hero/hero_card.h"
#include "engine/ports/random.h"
#include "engine/ui/text.h"

namespace {

int RollPower(AttackWay way) {
    const GameManager& game = *GameManager::instance;
    const int level = ArmsCards::UpgradeLevel(way);
    // Upgrade level 1 rolls from 3 to 8, and endless floor 25 adds 2.
    return Random::Int(level + 2, level + 7) + (game.IsEndless() ? game.floor / 10 : 0);
}

}  // namespace

void CommodityCards::Buy() {
    GameManager& game = *GameManager::instance;
    if (!game.PayInLevel(price)) {
        game.NotEnoughMoneyText();
        return;
    }
    // This must come before CloseShop, whose new draw overwrites all three values.
    HeroCard::instance->SetArms(property, attackWay, power);
    CloseShop();
}

void CommodityCards::CloseShop() {
    GameManager::instance->businessNow->CompeleteTransaction();
    ResetCom();
}

void CommodityCards::ResetCom() {
    const int kind = Random::Int(0, kKinds.size() - 1);
    const int element = Random::Int(0, kElements.size() - 1);
    attackWay = kKinds[kind];
    property = kElements[element];
    power = RollPower(attackWay);
    // Grows with the square of the power, rounded down: 5 costs 12, 10 costs 50.
    price = power * power / 2;

    // No picture is set yet at the first draw.
    if (armsPic) armsPic->Hide();
    armsPic = armsPics[kind][element];
    armsPic->Show();
    powerText->SetNumber(power);
    priceText->SetNumber(price);
}
