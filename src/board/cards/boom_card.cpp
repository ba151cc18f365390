#include "board/cards/boom_card.h"

#include "board/cards/hazard_power.h"
#include "board/game_manager.h"
#include "creatures/hero/hero_card.h"
#include "engine/ui/text.h"

namespace {

constexpr HazardPower kPower{.inStages = 5, .inEndless = 6};
constexpr float kSwapPause = 0.1f;

}  // namespace

// Winding the fuse back means that a bomb does not count the world turn in which it appeared.
void BoomCard::Start() {
    GetCardMessage();
    boomPower = kPower.Roll();
    cd = kFuse;
    ShowFuse();
    UpdateText();
}

void BoomCard::CardEvent() {
    Cards::CardEvent();
    SceneObject& hero = HeroCard::instance->Object();
    const Vec2 heroPlace = hero.Position();
    hero.SetPosition(Position());
    Object().SetPosition(heroPlace);
    StartSequence(ProtectUpdateAfter());
}

// The swap must be seen before the fuse burns down.
Sequence BoomCard::ProtectUpdateAfter() {
    co_await Seconds(kSwapPause);
    GameManager::instance->UpdateAfter();
}

void BoomCard::BeHit_Attack(int /*power*/) {
    if (cd == kFuse) return;
    isBroken = true;
    DieAnim();
}

void BoomCard::RemoveCard() {
    RemoveFrom(GameManager::instance->boomCards);
}

void BoomCard::UpdateText() {
    boomPowerText->SetNumber(boomPower);
}

void BoomCard::UpdateTextAfter() {
    if (isBroken) return;
    --cd;
    ShowFuse();
    if (cd == 0) Boom();
}

void BoomCard::ShowFuse() {
    time1->SetActive(cd >= 1);
    time2->SetActive(cd >= 2);
    time3->SetActive(cd >= 3);
    warningSign->SetActive(cd <= 1);
}

void BoomCard::Boom() {
    if (isBroken || !BeginLeaving()) return;
    BlastNeighbours(boomPower);
    ToCoin();
    RemoveCard();
}
