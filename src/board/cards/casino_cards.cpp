/*
 * Opens the casino's panel over the board and, once betting is over, discards it and gives the
 * cell to the hero.
 */
#include "board/cards/casino_cards.h"

#include "board/discard.h"
#include "board/game_manager.h"
#include "board/music_manager.h"

void CasinoCards::CardEvent() {
    Cards::CardEvent();
    MusicManager::PlayEffectSound(MusicManager::a_ShopandCasino);
    ShowCasino();
}

void CasinoCards::RemoveCard() {
    RemoveFrom(GameManager::instance->casinoCards);
}

void CasinoCards::ShowCasino() {
    GameManager& game = *GameManager::instance;
    // After a blast isBroken is set and the base event takes no lock, so it is taken here.
    game.ismoving.Hold(InputLock::Turn);
    game.casino = Instantiate(casinoUI, Vec3(0));
    game.casinoNow = this;
}

void CasinoCards::BetOver() {
    Discard(*GameManager::instance->casino);
    DestroyAndMove();
}
