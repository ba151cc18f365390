#include "board/cards/fate_cards.h"

#include "board/discard.h"
#include "board/game_manager.h"
#include "board/music_manager.h"

namespace {

constexpr float kOutcomeSeconds = 0.3f;  // in which the fate is seen at work
constexpr float kOpenSeconds = 0.5f;

}  // namespace

void FateCards::CardEvent() {
    Cards::CardEvent();
    ShowFate();
}

void FateCards::RemoveCard() {
    RemoveFrom(GameManager::instance->fateCards);
}

// From here on the cell is the hero's, whatever the fate sets off next to it.
void FateCards::ShowFate() {
    if (!BeginLeaving()) return;
    GameManager& game = *GameManager::instance;
    game.ismoving.Hold(InputLock::Turn);
    MusicManager::PlayEffectSound(MusicManager::a_FateAppear);
    game.fateShop = Instantiate(fateUI, Vec3(0));
    game.fateNow = this;
}

void FateCards::FateOver() {
    Discard(*GameManager::instance->fateShop);
    StartSequence(FateOverAnim());
}

Sequence FateCards::FateOverAnim() {
    co_await Seconds(kOutcomeSeconds);
    DestroyAndMove();
}

Sequence FateCards::OpenFateCardAnim() {
    co_await Seconds(kOpenSeconds);
    DestroyAndMove();
}
