/*
 * Checks what the player is paid outside a run: achievements and the reward for floors passed.
 * Counters are prepared in the save or raised through their managers, a reward is claimed, and the
 * coins are then read from the game or from the save. The tests watch above all that a reward is
 * paid once and that counters hold at the limits of int.
 */
#include <limits>
#include <set>

#include "engine/ui/text.h"
#include "progression/achievement.h"
#include "progression/achievement_manager.h"
#include "progression/floor_reward_manager.h"
#include "progression/home_fixture.h"
#include "screens/rewards/get_money_in_main_ui.h"

namespace {

class Rewards : public HomeFixture {
protected:
    void OpenAchievements() {
        Open("RelicButton");
        Open("AchievementsTab");
    }
};

TEST_F(Rewards, AnAchievementIsClaimedOnceItsGoalIsReached) {
    Launch({{"KillCount", 0}, {"OpenBoxCount", 9}});
    OpenAchievements();
    EXPECT_TRUE(game.Shows("Open 10 chests(9/10)"));
    EXPECT_FALSE(game.Find("Claim"));

    game.Tap("CloseRelicPanel");
    // The panel is closed and opened again around this call, so its row is seen with the tenth
    // chest counted.
    AchievementManager::instance->AddOpenBoxCount(1);
    OpenAchievements();
    Achievement& row = game.Get("Achievement16").Get<Achievement>();
    Open("Achievement16/Claim");
    // While the reward is on show, the panel beneath it can't be tapped.
    EXPECT_FALSE(game.CanTap(game.Get("CloseRelicPanel")));
    GetMoneyInMainUI::instance->Comfirm();
    // A second claim on the same row, past the button that has gone. It must not bring the reward
    // up again, and after the relaunch the coins are 100, not 200.
    row.Reward();
    EXPECT_FALSE(GetMoneyInMainUI::instance->ShowReward->IsShown());

    Relaunch();
    EXPECT_EQ(Coins(), 100);
    OpenAchievements();
    EXPECT_FALSE(game.Find("Claim"));
}

TEST_F(Rewards, EveryAchievementCanBeScrolledToAndPaidInFull) {
    Launch();
    OpenAchievements();
    std::set<int> numbers;
    for (const auto& row : AchievementManager::instance->achievements) {
        const Achievement& achievement = row->Get<Achievement>();
        // insert reports false for a number already in the set, so two rows with the same number
        // fail here.
        EXPECT_TRUE(numbers.insert(achievement.AchNum).second);
        EXPECT_EQ(achievement.reward % 10, 0);
        game.ScrollTo(*row);
        EXPECT_TRUE(game.CanTap(*row)) << row->name;
    }
}

TEST_F(Rewards, CountersStopAtTheLargestInteger) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // Adding 100 to a value 5 below the largest int would overflow, which is undefined for signed
    // numbers, so both counters have to stop at the limit.
    Launch({{"KillCount", 0}, {"CoinCount", kLargest - 5}, {"floorReward@", kLargest}});
    AchievementManager::instance->AddCoinCount(100);
    FloorRewardManager::instace->AddFloorReward();
    EXPECT_EQ(Saved("CoinCount"), kLargest);
    EXPECT_EQ(Saved("floorReward@"), kLargest);
}

TEST_F(Rewards, TenFloorsPayOnceAndTheRestIsNotCarriedOver) {
    Launch({{"floorReward@", 9}});
    FloorRewardManager& floors = *FloorRewardManager::instace;
    // Nine floors are one short of ten, so nothing is paid; the nine still count towards the next
    // claim.
    floors.ClearFloorReward();
    EXPECT_EQ(Coins(), 0);

    // The count goes from 9 to 23. That pays 200 once, as for ten floors, and the other 13 are
    // dropped; the second call finds 0 and pays nothing.
    for (int floor = 0; floor < 14; ++floor) {
        floors.AddFloorReward();
    }
    floors.ClearFloorReward();
    floors.ClearFloorReward();
    game.Wait(kPanelOpens);
    EXPECT_EQ(Saved("moneyInGame@"), 200);
    EXPECT_EQ(Saved("floorReward@"), 0);
    EXPECT_TRUE(game.Shows("Congratulations on getting 200 Gold"));
    EXPECT_EQ(UI().gameWinFloorText->GetText(), "Floor Rewards0/10");
}

}  // namespace
