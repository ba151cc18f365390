// The hero's slide onto a cell with everything that follows it, and its lunge.
#include <algorithm>

#include "board/cards/blank_cards.h"
#include "board/game_manager.h"
#include "creatures/enemies/enemy_cards.h"
#include "creatures/hero/hero_card.h"
#include "engine/motion/tween.h"
#include "engine/ports/random.h"

namespace {

constexpr float kSlideSeconds = 0.2f;
// A little longer than the slide, so that the card lies exactly on its cell.
constexpr float kSlideWait = 0.22f;
// Also longer than kSlideSeconds, so the slide is over before the blank card appears.
constexpr float kTutorialSlideWait = 0.21f;

constexpr float kLungeDelay = 0.1f;
constexpr float kLungeSeconds = 0.15f;
// Outlasts kLungeSeconds by 0.05, so the way out is finished before the way back starts on the
// same object.
constexpr float kLungeWait = 0.2f;
constexpr float kLungeReach = 0.2f;
constexpr Vec3 kLungeScale{1.7f, 1.7f, 1};

constexpr Vec3 kMarkerOffset{0, 0.3f, 0};
constexpr Vec3 kOffScreen{0, 666, 0};

// Only starts the motion. A caller that needs the card to be on its cell has to wait for longer
// than kSlideSeconds itself.
void Slide(Cards& card, Vec2 target) {
    Tween::Move(card.Object(), Vec3(target, 0), kSlideSeconds);
}

}  // namespace

void HeroCard::MoveTo(Vec2 target) {
    GameManager& game = *GameManager::instance;
    game.followEnemySign->Hide();
    game.ismoving.Hold(InputLock::Turn);
    // The lock is already held when the sequence starts, and Position() is read while the card
    // still lies on the cell it leaves.
    StartSequence(MoveAnimationBegin(Position(), target));
}

// The hero goes from A to B. If an enemy follows from C, it slides to A and C becomes the emptied
// cell; otherwise that is A. The board is refilled before UpdateAfter, so the world's turn sees
// the new card.
Sequence HeroCard::MoveAnimationBegin(Vec2 from, Vec2 target) {
    Slide(*this, target);
    co_await Seconds(kSlideWait);

    Vec2 emptied = from;
    if (EnemyCards* follower = FollowEnemy(from)) {
        // Must be read before the follower slides, or the cell it leaves would be lost.
        emptied = follower->Position();
        Slide(*follower, from);
        co_await Seconds(kSlideWait);
    }
    Refill(emptied);
    GameManager::instance->UpdateAfter();
}

// The new card takes the place of any blank one, which may be the one on the emptied cell.
void HeroCard::Refill(Vec2 emptied) {
    GameManager& game = *GameManager::instance;
    // The blank card goes in first, so there is one to pick even if the board had none. The next
    // line swaps a random blank for a real card.
    game.InsBlankCards(emptied, game.otherPrefabs);
    game.InsCards(FindBlankCard(), game.otherPrefabs);
}

// More than a search: the picked card is taken off the board, so the caller must put something on
// the returned cell.
Vec2 HeroCard::FindBlankCard() {
    BlankCards& blank = *Random::Pick(GameManager::instance->blankCards);
    blank.RemoveCard();
    return blank.Position();
}

// The tutorial's version of MoveTo: no enemy follows, and the cell left behind gets a blank card
// without a new random one.
void HeroCard::MoveToInCave(Vec2 target) {
    GameManager& game = *GameManager::instance;
    game.ismoving.Hold(InputLock::Turn);
    game.ActiveNextTutorialPrefab();
    StartSequence(MoveAnimationInCave(target));
}

Sequence HeroCard::MoveAnimationInCave(Vec2 target) {
    const Vec2 from = Position();
    Slide(*this, target);
    co_await Seconds(kTutorialSlideWait);

    GameManager& game = *GameManager::instance;
    game.InsBlankCards_Tutorial(from, game.otherPrefabs);
    game.AdvanceTutorialText();
    game.UpdateAfter();
}

// Returns at once and takes no lock, so a caller that wants input blocked during the delay must
// hold one.
void HeroCard::EndTurnAfter(float seconds) {
    StartSequence(WorldTurnAfter(seconds));
}

Sequence HeroCard::WorldTurnAfter(float seconds) {
    co_await Seconds(seconds);
    GameManager::instance->UpdateAfter();
}

// Among several enemies the first in the order of Neighbours() is marked. With none the marker is
// still shown, but parked off screen.
void HeroCard::SignFollowEnemy() {
    SceneObject& marker = *GameManager::instance->followEnemySign;
    const std::vector<Cards*> around = Neighbours();
    const auto enemy = std::ranges::find_if(around, &Cards::IsEnemy);
    marker.Show();
    marker.SetPosition(enemy == around.end() ? kOffScreen : (*enemy)->Position() + kMarkerOffset);
}

void HeroCard::Lunge(Direction direction) {
    StartSequence(RoleTo(direction));
}

Sequence HeroCard::RoleTo(Direction direction) {
    co_await Seconds(kLungeDelay);
    Tween::Scale(*role, kLungeScale, kLungeSeconds);
    // Normalizing makes the reach 0.2 whatever the distance between cells; the offset must not be
    // zero. Only the figure moves, while the card stays on its cell.
    Tween::LocalMove(*role, kRoleRest + glm::normalize(WorldOffset(direction)) * kLungeReach, kLungeSeconds);
    co_await Seconds(kLungeWait);
    Tween::Scale(*role, Vec3(1), kLungeSeconds);
    Tween::LocalMove(*role, kRoleRest, kLungeSeconds);
}
