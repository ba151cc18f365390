/*
 * Runs what all kinds of card share: input, the exit from the board, replacement and blasts. A
 * press is timed step by step, and a release leads to the kind's own event. An exit begins by
 * setting `leaving`, which turns later claims away; then the cell is filled by a blank, by another
 * card or by the hero, and the kind's RemoveCard takes the old card out.
 */
#include "board/cards/cards.h"

#include "board/effects/out_effect_manager.h"
#include "board/game_manager.h"
#include "board/music_manager.h"
#include "creatures/hero/hero_card.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/motion/particles.h"
#include "engine/scene/time.h"
#include "screens/ui_manager.h"
#include "tables/cards_info.h"

namespace {

constexpr float kLongPressSeconds = 0.9f;
constexpr float kShrugSeconds = 1;

GameManager& Game() {
    return *GameManager::instance;
}

// A flick can begin and end within one step, before anything has had time to set `isSliding`.
bool IsSwiping() {
    const std::optional<Touch> touch = Input::FirstTouch();
    return Game().isSliding || (touch && touch->dragging);
}

// The thrust's picture points right. Its angle is given by where the hero stands.
float ThrustAngle(Vec2 towardsHero) {
    if (Approximately(towardsHero, Cards::dirUpGrid)) return kPi / 2;
    if (Approximately(towardsHero, Cards::dirDownGrid)) return -kPi / 2;
    if (Approximately(towardsHero, Cards::dirLeftGrid)) return kPi;
    return 0;
}

}  // namespace

void Cards::Test() {
    Log::Debug("fail");
}

void Cards::OnPress(const PointerEvent&) {
    isDown = true;
}

void Cards::OnRelease(const PointerEvent&) {
    EndPress();
    // The release is dropped if it ends a swipe, if the hero is not next to the card, or while the
    // board is locked.
    if (!IsSwiping() && CanMove() && !Game().ismoving) Activate();
}

void Cards::EndPress() {
    time = 0;
    isDown = false;
}

void Cards::Update() {
    if (!isDown) return;
    time += Time::Delta();
    if (time <= kLongPressSeconds) return;
    // Ending the press first means that one hold shows the message at most once. On a locked board
    // the hold is used up without a message.
    EndPress();
    if (!Game().ismoving) UIManager::instance->ShowCardMessage(cardName, cardMessage);
}

void Cards::Activate() {
    if (!IsLeaving()) CardEvent();
}

void Cards::CardEvent() {
    // Overrides carry on after this call whatever it decides, so one that opens a panel takes the
    // lock itself.
    if (!isBroken) Game().ismoving.Hold(InputLock::Turn);
}

void Cards::GetCardMessage() {
    const CardsInfo* row = CardsInfo::GetData(id);
    // Without a row in the table, the name and message keep the values they had.
    if (!row) return;
    cardName = row->Name();
    cardMessage = row->Message();
}

bool Cards::BeginLeaving() {
    if (IsLeaving()) return false;
    leaving = true;
    // However long its exit takes, the player never moves on a board that is still changing.
    Game().ismoving.HoldWhileShown(Object());
    return true;
}

void Cards::DestroyAndMove() {
    // The object is already destroyed, so its cell may belong to another card. The turn must still
    // end, or the board would wait for a move that never comes.
    if (Object().IsDoomed()) return Game().UpdateAfter();
    // Set directly, because BeginLeaving would refuse a card that has claimed itself, as a firing
    // flamethrower has.
    leaving = true;
    const Vec2 target = Position();
    RemoveCard();
    if (Game().isInTutorial) {
        HeroCard::instance->MoveToInCave(target);
    } else {
        HeroCard::instance->MoveTo(target);
    }
}

void Cards::DieAnim() {
    if (BeginLeaving()) Vanish();
}

// Makes no check of its own: without a claim, a second call would place a second blank on the
// cell.
void Cards::Vanish() {
    if (role) role->Hide();
    ShowDisappearEffect();
    ToBlank();
    RemoveCard();
}

bool Cards::Dissolve() {
    if (!BeginLeaving()) return false;
    ShowDisappearEffect();
    RemoveCard();
    return true;
}

void Cards::ShowDisappearEffect() const {
    Instantiate(OutEffectManager::instance->disapperEffect, Position());
}

void Cards::ToBlank() const {
    Game().InsBlankCards(Position(), Game().otherPrefabs);
}

void Cards::ToCoin() const {
    Game().InsCoinCards(Position(), Game().otherPrefabs);
}

void Cards::ToBlood() const {
    Game().InsBloodCards(Position(), Game().otherPrefabs);
}

void Cards::ToStair() const {
    Game().InsStairCards(Position(), Game().otherPrefabs);
}

void Cards::BlastNeighbours(int power) const {
    const OutEffectManager& effects = *OutEffectManager::instance;
    MusicManager::PlayEffectSound(MusicManager::a_Boom);
    Instantiate(effects.boomEffect, Position());
    // The list is taken before the first hit, so a card that replaces a broken neighbour is not
    // struck by the same blast. It is walked backwards: right, left, down, up.
    const std::vector<Cards*> neighbours = Neighbours();
    for (auto card = neighbours.rbegin(); card != neighbours.rend(); ++card) {
        (*card)->BeHit_Boom(power);
        Instantiate(effects.boomHitEffect, (*card)->Position());
    }
}

Direction Cards::DirectionFromHero() const {
    const Vec2 way = GridPosition() - HeroCard::instance->GridPosition();
    // With the hero on (2, 2) and the card on (2, 3), the way is (0, 1), which equals dirUpGrid
    // but lies down the screen.
    if (Approximately(way, dirUpGrid)) return Direction::Down;
    if (Approximately(way, dirDownGrid)) return Direction::Up;
    if (Approximately(way, dirLeftGrid)) return Direction::Left;
    return Direction::Right;
}

void Cards::GetDir() const {
    HeroCard::instance->Lunge(DirectionFromHero());
}

void Cards::GetDir_DHSpear() const {
    const float angle = ThrustAngle(HeroCard::instance->GridPosition() - GridPosition());
    const SceneObject& thrust = Instantiate(OutEffectManager::instance->hitDHSpearEffect, Position());
    for (ParticleSystem* particles : thrust.FindAll<ParticleSystem>()) {
        particles->startRotation = angle;
    }
}

Sequence Cards::TestAnimation_Bug() {
    co_await Seconds(kShrugSeconds);
}
