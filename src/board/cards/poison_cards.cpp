/*
 * Taking the bottle sends the card away first, then poisons the hero and refreshes the hero's
 * text.
 */
#include "board/cards/poison_cards.h"

#include "board/game_manager.h"
#include "creatures/hero/hero_card.h"

void PoisonCards::CardEvent() {
    Cards::CardEvent();
    GameManager::instance->LogMessage("中毒");
    DestroyAndMove();
    HeroCard::instance->SetPoison();
    HeroCard::instance->UpdateText();
}

void PoisonCards::RemoveCard() {
    RemoveFrom(GameManager::instance->poisonCards);
}
