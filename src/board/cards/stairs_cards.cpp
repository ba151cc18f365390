/*
 * Entering the stairs starts the level change, while the sound waits until the card is removed.
 */
#include "board/cards/stairs_cards.h"

#include "board/game_manager.h"
#include "board/music_manager.h"

void StairsCards::CardEvent() {
    Cards::CardEvent();
    GameManager::instance->LevelUp();
}

void StairsCards::RemoveCard() {
    MusicManager::PlayEffectSound(MusicManager::a_NextFloor);
    RemoveFrom(GameManager::instance->stairsCards);
}
