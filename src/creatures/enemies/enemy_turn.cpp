// An enemy's turn, and the pieces that the kinds make their actions of.
#include "board/game_manager.h"
#include "creatures/enemies/enemy_cards.h"
#include "creatures/hero/hero_card.h"
#include "engine/ui/image.h"

namespace {

// Runs an enemy's turn and supplies the moves from which kinds build their Act. UpdateTextAfter
// ticks the statuses and then calls Act, even on a frozen enemy, so each kind checks isFreezing
// itself. The lunge and the action sign are sequences that play on after the call returns, while
// damage, theft and healing take effect at once.
constexpr float kActionSignSeconds = 0.7f;
constexpr float kLungeDelay = 0.1f;
constexpr float kLungeSeconds = 0.15f;
constexpr float kLungeReach = 0.3f;
constexpr Vec3 kLungeScale{2, 2, 1};
constexpr float kTheftSeconds = 0.2f;
constexpr int kEvolvedFactor = 3;

}  // namespace

void EnemyCards::UpdateTextAfter() {
    if (isBroken) return;
    TickPoison();
    TickFreeze();
    TickBurn();
    if (!isBroken) Act();
}

Direction EnemyCards::TowardsHero() const {
    const Cell own = GetCell();
    const Cell hero = HeroCard::instance->GetCell();
    // In a shared column y decides, and a smaller y is higher up. Otherwise x alone decides, so a
    // diagonal hero counts as left or right.
    if (hero.x == own.x) return hero.y < own.y ? Direction::Up : Direction::Down;
    return hero.x < own.x ? Direction::Left : Direction::Right;
}

void EnemyCards::StrikeHero(int damage) {
    GetDir_Enemy();
    HeroCard::instance->BeHit_Attack(damage);
}

void EnemyCards::GetDir_Enemy() {
    Lunge(TowardsHero());
}

Sequence EnemyCards::RoleTo(Direction direction) {
    co_await Seconds(kLungeDelay);
    // Both moves aim from rolePos and not from the present position, so overlapping lunges do not
    // make the figure drift.
    Tween::LocalMove(*role, rolePos + glm::normalize(WorldOffset(direction)) * kLungeReach, kLungeSeconds);
    Tween::Scale(*role, kLungeScale, kLungeSeconds);
    co_await Seconds(kLungeSeconds);
    Tween::LocalMove(*role, rolePos, kLungeSeconds);
    Tween::Scale(*role, Vec3(1), kLungeSeconds);
}

// The two signs share a corner, so the warning waits for the action sign to go.
void EnemyCards::SetWarning(bool shown) {
    isWarning = shown;
    if (warningSign) warningSign->SetActive(shown && !skillSign->IsActive());
}

void EnemyCards::ShowAction() {
    // Otherwise the earlier sequence would hide the new sign too soon.
    actionSign.Stop();
    actionSign = StartSequence(SkillSignAnim());
}

Sequence EnemyCards::SkillSignAnim() {
    skillSign->Show();
    // With the action sign up, this hides the warning but remembers it for later.
    SetWarning(true);
    co_await Seconds(kActionSignSeconds);
    skillSign->Hide();
    // Applies whatever was last asked for, so a warning withdrawn in the meantime stays hidden.
    SetWarning(isWarning);
}

void EnemyCards::Shoot(const Template& shot, Vec3 from, Direction direction) {
    Instantiate(shot, from).rotation = DegreesFromUp(direction) - DegreesFromUp(Direction::Left);
}

void EnemyCards::Steal(const Template& coins, int amount) {
    Tween::Move(Instantiate(coins, HeroCard::instance->Position()), Position(), kTheftSeconds);
    GameManager::instance->LostMoney(amount);
}

// An enemy that the hero has just cut down still lies on its cell, and may take the heal with it.
bool EnemyCards::HealFirstWounded() {
    // Going by cell makes the first wounded enemy depend on the board, not on the order of the
    // list. The healer itself can be chosen.
    for (const Cell cell : kAllCells) {
        for (const Ref<EnemyCards>& enemy : GameManager::instance->enemyCards) {
            if (enemy->GetCell() != cell || enemy->hp >= enemy->maxHP) continue;
            enemy->AddHP(enemyLevel);
            return true;
        }
    }
    return false;
}

bool EnemyCards::IsReadyToEvolve(int liveTurn) {
    return liveTurn >= 2 && GameManager::instance->enemyCards.size() == 1;
}

void EnemyCards::Evolve(SceneObject& newFigure) {
    maxHP = kEvolvedFactor * maxHP;
    // The maximum rises first, because AddHP stops at it: 4 of 10 hit points become 12 of 30.
    AddHP((kEvolvedFactor - 1) * hp);
    // Copied after the heal, which may have cured poison and turned the old figure white.
    newFigure.Get<Image>().color = Figure().color;
    role->Hide();
    role = newFigure;
    role->Show();
}
