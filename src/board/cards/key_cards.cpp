/*
 * Taking the key gives it to the hero and clears the sliding flag before the card goes and the
 * board moves.
 */
#include "board/cards/key_cards.h"

#include "board/game_manager.h"
#include "creatures/hero/hero_card.h"
#include "engine/base/log.h"

void KeyCards::Start() {
    cardName = "钥匙";
    cardMessage = "似乎可以用来开启这一层的大门。";
}

void KeyCards::Test() {
    Log::Debug("success");
}

void KeyCards::CardEvent() {
    Cards::CardEvent();
    HeroCard::instance->GetKey();
    GameManager::instance->isSliding = false;
    DestroyAndMove();
}
