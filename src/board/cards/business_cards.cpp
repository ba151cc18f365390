/*
 * Opens the shop for one visit. The card records itself as the current shop and stays on its cell
 * until the transaction is closed; then the hero takes its place.
 */
#include "board/cards/business_cards.h"

#include "board/game_manager.h"
#include "board/music_manager.h"
#include "engine/ui/text.h"

void BusinessCards::CardEvent() {
    Cards::CardEvent();
    MusicManager::PlayEffectSound(MusicManager::a_ShopandCasino);
    ShowCommodity();
}

void BusinessCards::RemoveCard() {
    RemoveFrom(GameManager::instance->businessCards);
}

void BusinessCards::ShowCommodity() {
    GameManager& game = *GameManager::instance;
    // Held here too, since ShowCommodity is public and may be called without CardEvent.
    game.ismoving.Hold(InputLock::Turn);
    game.shop->Show();
    game.shopMoneyText->SetNumber(game.moneyInLevel);
    game.businessNow = this;
}

void BusinessCards::CompeleteTransaction() {
    GameManager::instance->shop->Hide();
    DestroyAndMove();
}
