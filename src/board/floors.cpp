// From one floor to the next: the stairs, the banner, the boss and the fresh board.
#include "board/cards/cards.h"
#include "board/discard.h"
#include "board/enemy_manager.h"
#include "board/game_manager.h"
#include "board/music_manager.h"
#include "creatures/hero/hero_card.h"
#include "engine/base/log.h"
#include "engine/ports/random.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/language/tr.h"
#include "progression/floor_reward_manager.h"
#include "screens/ui_manager.h"

namespace {

constexpr int kLargestShownGoal = 100;

constexpr Tr kStageTitle{"关卡 {0}", "關卡 {0}", "Level {0}"};
constexpr Tr kEndlessTitle{"无尽模式", "無盡模式", "Endless mode"};
constexpr Tr kFloorOfGoal{"-第{0}/{1}层-", "-第{0}/{1}層-", "-floor{0}/{1}-"};
constexpr Tr kFloorAlone{"-第{0}层-", "-第{0}層", "-floor{0}-"};

}  // namespace

// The order matters: the reward is paid before the goal is tested, so the last floor pays too, and
// the floor is raised before the banner that prints it. The old cards go now, while the new ones
// come in LevelUp_Step2, after the banner.
void GameManager::LevelUp() {
    if (isInTutorial) return LeaveTutorialBoard();
    // Once the stage is won, a repeated call can neither pay again nor raise the floor.
    if (ismoving.IsHeldBy(InputLock::Result)) return;
    FloorRewardManager::instace->AddFloorReward();
    if (floor == goal) {
        ismoving.Hold(InputLock::Result);
        return GameWinTransfer->Show();
    }

    MusicManager::PlayEffectSound(MusicManager::a_NextFloor);
    ++floor;
    StartSequence(LevelUpAnim());
    ShowFloor();
    DiscardCardsUnder(*otherPrefabs);
    CardsClear();
    followEnemySign->Hide();
    ResetKeyChance();
    HeroCard::instance->Unsealing();
}

void GameManager::LeaveTutorialBoard() {
    tutorialShadow->Hide();
    cavePrefabs->Hide();
    UIManager::instance->ExitGame();
    // Raised first, because ShowTutorialText shows the text with this number.
    ++tutorialNum;
    ShowTutorialText();
}

Sequence GameManager::LevelUpAnim() {
    ismoving.Hold(InputLock::Turn);
    // Ends the sequence kept in `release`; the Turn hold is then given up by LevelUp_Step2.
    release.Stop();
    levelUpText->SetText(goal <= kLargestShownGoal ? kFloorOfGoal.Format(floor, goal)
                                                   : kFloorAlone.Format(floor));
    levelUpPanel->Show();
    co_await Seconds(kBannerSeconds);
    LevelUp_Step2();
}

void GameManager::LevelUp_Step2() {
    levelUpPanel->Hide();
    // The upper bound keeps the endless level out. Stage 8 passes and takes boss 8 / 4 - 1 = 1,
    // the second in the list.
    const bool hasBoss = level >= kStagesPerBoss && level <= kLastLevel && level % kStagesPerBoss == 0;
    if (hasBoss && floor == goal) InsBoss(level / kStagesPerBoss - 1);
    // Must follow the boss, who needs a free cell.
    FillBoard();
    GrantFloorBonuses();
    SignFollowingEnemy();
    if (IsEndless()) ReachEndlessFloor();
    ismoving.Release(InputLock::Turn);
}

// Draws cells until one is empty, so at least one must be: on a full board the loop would not end.
EnemyCards& GameManager::InsBoss(int num) {
    Cell cell = RandomCell();
    while (const Cards* occupant = Cards::FindCard(cell)) {
        Log::Debug(occupant->Object().name);
        cell = RandomCell();
    }
    return SpawnEnemy(bossCards.at(num), Cards::GridToWorld(cell));
}

Cell GameManager::RandomCell() {
    return {.x = Random::Int(1, kBoardSize), .y = Random::Int(1, kBoardSize)};
}

void GameManager::FillBoard() {
    for (const Cell cell : kAllCells) {
        // Occupied cells are left alone, which keeps a boss placed just before.
        if (!Cards::FindCard(cell)) InsCards(Cards::GridToWorld(cell), otherPrefabs);
    }
}

void GameManager::DiscardCardsUnder(const SceneObject& parent) {
    // Loops over a copy, so that discarding a card cannot disturb the list being walked.
    for (SceneObject* card : std::vector(parent.Children())) {
        Discard(*card);
    }
}

void GameManager::GrantFloorBonuses() {
    HeroCard& heroCard = *HeroCard::instance;
    heroCard.AddHp(heroCard.cureNewLevel);
    // Without attack power there are no arms to strengthen. Otherwise power 5 with a bonus of 2
    // becomes 7, and property and attack way stay as they were.
    if (heroCard.GetAttackPower() < 1) return;
    heroCard.SetArms(heroCard.GetProperty(), heroCard.GetAttackWay(),
                     heroCard.GetAttackPower() + heroCard.powerUpNewLevel);
}

void GameManager::ResetKeyChance() {
    dieEnemyCount = 0;
    insKeyEnemyRate = insKeyEnemyRate_Set;
}

void GameManager::ShowFloor() {
    // Converted before dividing, as whole numbers would give 0 for floor 3 of 10 instead of 0.3.
    levelSlider->SetValue(static_cast<float>(floor) / static_cast<float>(goal));
    SetFloorText();
}

void GameManager::SetFloorText() {
    lvText->SetText(IsEndless() ? kEndlessTitle.Text() : kStageTitle.Format(level));
    floorText->SetText(goal <= kLargestShownGoal ? Format("{0}/{1}", floor, goal) : std::to_string(floor));
}
