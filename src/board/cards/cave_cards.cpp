/*
 * Opens the cave's panel under the turn lock, and afterwards discards it and gives the cell to the
 * hero.
 */
#include "board/cards/cave_cards.h"

#include "board/discard.h"
#include "board/game_manager.h"
#include "engine/ports/random.h"

void CaveCards::Start() {
    num = Random::Int(0, 1);
    // The texts are set here, not read from the card table through GetCardMessage.
    cardName = "洞穴";
    cardMessage = "谁都不知道里面有什么。";
}

void CaveCards::CardEvent() {
    Cards::CardEvent();
    ShowCave();
}

void CaveCards::RemoveCard() {
    RemoveFrom(GameManager::instance->caveCards);
}

void CaveCards::ShowCave() {
    GameManager& game = *GameManager::instance;
    game.ismoving.Hold(InputLock::Turn);
    game.cave = Instantiate(caveUI, Vec3(0));
    game.caveNow = this;
}

void CaveCards::CaveOver() {
    Discard(*GameManager::instance->cave);
    DestroyAndMove();
}
