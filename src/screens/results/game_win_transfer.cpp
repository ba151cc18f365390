/*
 * One animation event plays the transfer sound; the other has the GameManager clear the stage and
 * then hides this object.
 */
#include "screens/results/game_win_transfer.h"

#include "board/game_manager.h"
#include "board/music_manager.h"
#include "engine/scene/scene_object.h"

void GameWinTransfer::SetMusic_Transfer() {
    MusicManager::PlayEffectSound(MusicManager::a_transfer);
}

void GameWinTransfer::GameWinAnimEvent() {
    GameManager::instance->Clear();
    Object().Hide();
}
