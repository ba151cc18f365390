// How keys and touches reach the cards beside the hero.
#include <cmath>
#include <utility>

#include "board/game_manager.h"
#include "creatures/hero/hero_card.h"
#include "engine/input/input.h"
#include "engine/ports/random.h"

namespace {

constexpr std::pair<KeyCode, Direction> kKeys[] = {
    {KeyCode::W, Direction::Up},
    {KeyCode::S, Direction::Down},
    {KeyCode::A, Direction::Left},
    {KeyCode::D, Direction::Right},
};

// Within 30 degrees of an axis.
bool IsStraight(Vec2 stroke) {
    // The sine of 30 degrees is 0.5, so a unit stroke of (0.9, 0.44) passes and (0.7, 0.7) does
    // not. The stroke must not be zero; the caller tests its length first.
    const Vec2 unit = glm::normalize(stroke);
    return std::abs(unit.x) < 0.5f || std::abs(unit.y) < 0.5f;
}

}  // namespace

void HeroCard::Update() {
    const InputLock& locked = GameManager::instance->ismoving;
    for (const auto& [key, direction] : kKeys) {
        // The lock is read anew for each key, so a move that sets it shuts out a second key in the
        // same frame.
        if (!locked && Input::KeyDown(key)) ClickCard(direction);
    }
    if (const auto touch = Input::FirstTouch(); touch && !locked) TrackTouch(*touch);
}

// Keeps a swipe from also counting as a tap on the card where it began.
void HeroCard::TrackTouch(const Touch& touch) {
    GameManager& game = *GameManager::instance;
    if (touch.phase == TouchPhase::Began) touchStartPosition = touch.position;

    const Vec2 stroke = touch.position - touchStartPosition;
    const bool isLong = glm::length(stroke) > minSwipeDistance;
    if (touch.phase == TouchPhase::Moved && isLong) game.isSliding = true;
    // The shield flag is used up only when a touch ends, and isSliding is then left as it is.
    if (touch.phase != TouchPhase::Ended || std::exchange(isShieldSliding, false)) return;
    // A long, straight stroke leaves isSliding set after the touch.
    if (!isLong || !IsStraight(stroke)) game.isSliding = false;
}

void HeroCard::ClickCard(Direction direction) {
    if (Cards* card = Neighbour(direction)) card->Activate();
}

void HeroCard::AutoPlay() {
    // Without this the loop below would never end, as it draws until a direction has a card.
    if (Neighbours().empty()) return;
    Cards* card = nullptr;
    while (!card) {
        card = Neighbour(kDirections[Random::Int(1, 4) - 1]);
    }
    card->Activate();
}
