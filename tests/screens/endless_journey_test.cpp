// The endless mode from the home screen and back to it, through real taps.
#include <gtest/gtest.h>

#include "play/journey.h"
#include "play/run_fixture.h"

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

TEST(EndlessJourney, ARunThatPassedFloorTenResumesThereWithTwoPicks) {
    Game game;
    MarkStagesCleared(game, 20);
    ReachHome(game);
    const GameManager& manager = *GameManager::instance;
    game.Tap("EndlessButton");
    game.Wait(0.3f);
    SetOut(game);
    EXPECT_TRUE(manager.ismoving);
    game.Tap("introduceLevel99UI");

    for (int floor = 2; floor <= 11; ++floor) {
        LayBoard(game, {"H >"});
        game.Tap(CellPoint({2, 1}));
        EXPECT_EQ(TakePicks(game), floor % 5 == 0 ? 1 : 0) << floor;
        ASSERT_EQ(manager.floor, floor);
    }

    LayBoard(game, {"H e999"});
    game.Tap(CellPoint({2, 1}));
    ASSERT_TRUE(game.WaitUntil([&] { return game.Find("HomeButton") || game.Find("GiveUpButton"); }));
    game.Wait(0.5f);
    if (game.Find("GiveUpButton")) game.Tap("GiveUpButton");
    ASSERT_TRUE(
        game.WaitUntil([&] { return game.Find("HomeButton") && game.CanTap(game.Get("HomeButton")); }));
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
