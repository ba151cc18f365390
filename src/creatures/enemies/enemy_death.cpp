// An enemy's deaths, and what takes its cell.
#include "board/game_manager.h"
#include "board/music_manager.h"
#include "creatures/enemies/enemy_cards.h"
#include "engine/ports/random.h"
#include "progression/achievement_manager.h"

namespace {

// Takes an enemy off the board once its hit points are gone. Die claims the card, so a second
// death of the same card stops there, and the ending chosen by the caller then fills the cell.
// Deaths by weapon or bare hands wait for the vanishing effect, while those from other causes fill
// the cell at once.
constexpr float kDeathSeconds = Cards::disappearTime + 0.1f;
constexpr int kKeyRatePerKill = 5;
constexpr int kKillsForCertainKey = 15;
constexpr int kCommonLootInTen = 7;

}  // namespace

bool EnemyCards::Die() {
    if (!BeginLeaving()) return false;
    isBroken = true;
    ShowDisappearEffect();
    role->Hide();
    AddKeyEnemyRate();
    return true;
}

void EnemyCards::AddKeyEnemyRate() {
    GameManager& game = *GameManager::instance;
    MusicManager::PlayEffectSound(MusicManager::a_EnemyDie);
    AchievementManager::instance->AddKillCount(1);
    // The fifteenth kill sets 100 and the next line makes it 105, which is above the highest draw
    // in RollKey.
    if (++game.dieEnemyCount >= kKillsForCertainKey) game.insKeyEnemyRate = 100;
    game.insKeyEnemyRate += kKeyRatePerKill;
}

Sequence EnemyCards::EnemyDieAnim() {
    co_await Seconds(kDeathSeconds);
    // The new card is in place before the world takes its turn.
    FillCell();
    GameManager::instance->UpdateAfter();
    RemoveCard();
}

void EnemyCards::EnemyDieAnim_Other() {
    FillCell();
    RemoveCard();
}

Sequence EnemyCards::EnemyDieAnim_Key() {
    const bool late = RaisesStairsLate();
    if (!late) ToStair();
    co_await Seconds(kDeathSeconds);
    if (late) ToStair();
    GameManager::instance->UpdateAfter();
    RemoveCard();
}

Sequence EnemyCards::EnemyDieAnim_WithoutArms() {
    co_await Seconds(kDeathSeconds);
    DestroyAndMove();
}

bool EnemyCards::LeavesStairs() const {
    // With stairs already on the board, a second key carrier leaves ordinary remains.
    return enemyWithKey && !FindWithTag(stairTag);
}

void EnemyCards::FillCell() {
    if (LeavesStairs()) {
        ToStair();
    } else {
        LeaveRemains();
    }
}

void EnemyCards::LeaveRemains() {
    const bool common = Random::Int(1, 10) <= kCommonLootInTen;
    if (isEliteEnemy) {
        common ? ToBlood() : ToCoin();
    } else {
        common ? ToCoin() : ToBlank();
    }
}

void EnemyCards::RemoveCard() {
    RemoveFrom(GameManager::instance->enemyCards);
}
