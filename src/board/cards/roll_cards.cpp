/*
 * The card shuffles the board first and gives up its own place last, after a short pause and
 * UpdateAfter.
 */
#include "board/cards/roll_cards.h"

#include "board/game_manager.h"
#include "board/music_manager.h"

namespace {

constexpr float kShufflePause = 0.15f;

}  // namespace

void RollCards::CardEvent() {
    Cards::CardEvent();
    MusicManager::PlayEffectSound(MusicManager::a_Roll);
    GameManager::instance->LogMessage("乾坤大挪移");
    Roll();
}

void RollCards::RemoveCard() {
    RemoveFrom(GameManager::instance->rollCards);
}

void RollCards::Roll() {
    // A card that is already leaving must not shuffle the board again.
    if (!BeginLeaving()) return;
    GameManager::RandomSortList(GameManager::GetAllCards());
    isBroken = true;
    StartSequence(ProtectUpdateAfter());
}

// The new board must be seen before anything on it acts.
Sequence RollCards::ProtectUpdateAfter() {
    co_await Seconds(kShufflePause);
    GameManager::instance->UpdateAfter();
    // The shuffle may have moved this card, so the blank is made only now.
    ToBlank();
    RemoveCard();
}
