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
    // The wait ends either when a pick is offered or when the board is free, so offered() is asked
    // again to tell the two apart.
    while (game.WaitUntil([&] { return offered() || !GameManager::instance->ismoving; }) && offered()) {
        game.Tap("TakePick1");
        ++picks;
        // Without waiting for the panel to go, the same offer would be counted twice.
        game.WaitUntil([&] { return !offered(); });
    }
    return picks;
}

int PicksTaken(const Game& game) {
    int picks = 0;
    for (const auto& taken : game.Get("StrengthenMessage").Get<StrengthenMessage>().dic) {
        // An entry carries a count, so the counts are summed; the number of entries would miss a
        // pick taken twice.
        picks += taken.count;
    }
    return picks;
}

// Until there is a checkpoint the mode introduces itself; from then on it offers to resume.
void StartOnFloorOne(Game& game) {
    // Read before the first tap, since both later branches must follow the state in which the mode
    // was opened.
    const bool hasCheckpoint = GameManager::instance->HasCheckpoint();
    game.Tap("EndlessButton");
    game.Wait(0.3f);
    if (hasCheckpoint) game.Tap("StartOverButton");
    SetOut(game);
    if (hasCheckpoint) return;
    EXPECT_TRUE(GameManager::instance->ismoving);
    game.Tap("introduceLevel99UI");
}

void GoHome(Game& game) {
    game.Wait(0.5f);
    game.Tap("HomeButton");
    AwaitHome(game);
}

TEST(EndlessJourney, ARunThatPassedFloorTenResumesThereWithTwoPicks) {
    Game game;
    // Endless mode opens after stage 20, and the high masteries give the plain player a fair
    // chance of passing floor 10.
    MarkStagesCleared(game, 20);
    for (const char* mastery : {"NALevel", "RALevel", "BloodLevel", "HPLevel"}) {
        game.saves.guarded.SetInt(PlayerKey(mastery), 20);
    }
    ReachHome(game);
    const GameManager& manager = *GameManager::instance;
    PlainPlayer player(game);
    const auto isOver = [&] { return game.Find("gameoverUI_Level99") != nullptr; };
    // A defeat leads home and to a new start, at most ten times. A success breaks out with the run
    // still open, so its picks can be counted.
    for (int attempt = 0; attempt < 10; ++attempt) {
        StartOnFloorOne(game);
        player.PlayUntil([&] { return manager.floor > 10 || isOver(); });
        if (!isOver()) break;
        GoHome(game);
    }
    ASSERT_EQ(manager.floor, 11);
    EXPECT_EQ(PicksTaken(game), 2) << "on floors 5 and 10";

    // Now the run has to end in defeat, so the player seeks out enemies and shuns the stairs.
    player.reckless = true;
    ASSERT_TRUE(player.PlayUntil(isOver));
    GoHome(game);

    game.Restart();
    TapThroughLogin(game);
    game.Tap("EndlessButton");
    game.Wait(0.3f);
    game.Tap("ResumeButton");
    SetOut(game);
    EXPECT_FALSE(game.Find("introduceLevel99UI"));
    // Asked through instance again, because the reference called manager was bound before the
    // restart.
    EXPECT_EQ(GameManager::instance->floor, 10);
    // Resuming on floor 10 offers as many picks as the climb there had given, and then the board
    // opens.
    EXPECT_EQ(TakePicks(game), 2);
    EXPECT_FALSE(GameManager::instance->ismoving);
}

}  // namespace
