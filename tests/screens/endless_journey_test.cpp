// The endless mode from the home screen and back to it, through real taps.
#include <gtest/gtest.h>

#include "play/journey.h"
#include "progression/picks/strengthen_message.h"
#include "screens/plain_player.h"

namespace {

// Returns how many picks were offered before the board opened.
int TakePicks(Game& game) {
    int picks = 0;
    const auto offered = [&] { return game.Find("TakePick1") != nullptr; };
    while (game.WaitUntil([&] { return offered() || !GameManager::instance->ismoving; }) && offered()) {
        game.Tap("TakePick1");
        ++picks;
        game.WaitUntil([&] { return !offered(); });
    }
    return picks;
}

int PicksTaken(const Game& game) {
    int picks = 0;
    for (const auto& taken : game.Get("StrengthenMessage").Get<StrengthenMessage>().dic) {
        picks += taken.count;
    }
    return picks;
}

TEST(EndlessJourney, ARunThatPassedFloorTenResumesThereWithTwoPicks) {
    Game game;
    MarkStagesCleared(game, 20);
    for (const char* mastery : {"NALevel", "RALevel", "BloodLevel", "HPLevel"}) {
        game.saves.guarded.SetInt(PlayerKey(mastery), 20);
    }
    ReachHome(game);
    const GameManager& manager = *GameManager::instance;
    game.Tap("EndlessButton");
    game.Wait(0.3f);
    SetOut(game);
    EXPECT_TRUE(manager.ismoving);
    game.Tap("introduceLevel99UI");

    PlainPlayer player(game);
    const auto isOver = [&] { return game.Find("gameoverUI_Level99") != nullptr; };
    player.PlayUntil([&] { return manager.floor > 10 || isOver(); });
    ASSERT_EQ(manager.floor, 11);
    EXPECT_EQ(PicksTaken(game), 2) << "on floors 5 and 10";

    player.reckless = true;
    ASSERT_TRUE(player.PlayUntil(isOver));
    ASSERT_LT(manager.floor, 20);
    game.Wait(0.5f);
    game.Tap("HomeButton");

    game.Restart();
    TapThroughLogin(game);
    game.Tap("EndlessButton");
    game.Wait(0.3f);
    game.Tap("ResumeButton");
    SetOut(game);
    EXPECT_FALSE(game.Find("introduceLevel99UI"));
    EXPECT_EQ(GameManager::instance->floor, 10);
    EXPECT_EQ(TakePicks(game), 2);
    EXPECT_FALSE(GameManager::instance->ismoving);
}

}  // namespace
