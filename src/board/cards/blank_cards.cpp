/*
 * Stepping on this card runs the shared card event and the move, with no effect of its own.
 */
#include "board/cards/blank_cards.h"

#include "board/game_manager.h"
#include "engine/base/log.h"

void BlankCards::Test() {
    Log::Debug("success");
}

void BlankCards::CardEvent() {
    Cards::CardEvent();
    DestroyAndMove();
}

void BlankCards::RemoveCard() {
    RemoveFrom(GameManager::instance->blankCards);
}
