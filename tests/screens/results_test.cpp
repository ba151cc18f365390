/*
 * Plays runs to a win, a defeat or a surrender and checks what the result screens pay, save and
 * lead to. EnterStage prepares the save, goes home and starts the run; Win or Fall then forces the
 * ending on the live board and waits for its screen. From there the tests tap buttons by name and
 * read GameManager or the stored values.
 */
#include <gtest/gtest.h>

#include "play/journey.h"
#include "play/run_fixture.h"
#include "screens/map/level_button.h"

namespace {

struct Results : testing::Test {
    void TearDown() override { EXPECT_EQ(game.log.errors, std::vector<std::string>{}); }

    // Clears the stages before the wanted one so that home offers it: EnterStage(40) marks 39 as
    // cleared, EnterStage(1) none.
    void EnterStage(int stage) {
        MarkStagesCleared(game, stage - 1);
        ReachHome(game);
        EnterRun(game);
    }

    void Await(std::string_view name) {
        // A fatal assertion leaves only this helper, so after a timeout the calling test still
        // goes on with its next line.
        ASSERT_TRUE(game.WaitUntil([&] { return game.Find(name); })) << name;
    }

    void TakeLastStairs() {
        // With floor equal to goal, the stairs lead out of the stage instead of to another floor.
        Manager().floor = Manager().goal;
        LayBoard(game, {"H >"});
        game.Tap(CellPoint(HeroCard::instance->Neighbour(Direction::Right)->GetCell()));
    }

    void Win() {
        TakeLastStairs();
        Await("gameWinUI");
    }

    void Fall() {
        HeroCard::instance->BeHit_Attack(999);
        Await("UI_Relive");
    }

    static GameManager& Manager() { return *GameManager::instance; }

    Game game;
};

TEST_F(Results, AWinLeadsToTheNextStageAndLeavesAChest) {
    game.saves.guarded.SetInt(PlayerKey("floorReward"), 9);
    EnterStage(1);
    Win();
    game.Tap("ClaimButton");
    // The claim leaves 200 more than the 130 coins from which the counting test below starts.
    EXPECT_EQ(Manager().moneyInGame, 330);

    game.Tap("NextButton");
    AwaitHome(game);
    EXPECT_EQ(Manager().level, 2);
    EXPECT_TRUE(game.CanTap(game.Get("Stage1/Chest")));
    game.Wait(2);
    EXPECT_FALSE(Manager().IsRunUnderWay());
}

TEST_F(Results, TheFloorRewardWaitsForItsClaimAlsoAfterADefeat) {
    game.saves.guarded.SetInt(PlayerKey("floorReward"), 12);
    EnterStage(2);
    // The first defeat leaves the reward unclaimed and the second takes it, so the offer has to
    // survive a restart.
    for (const bool claim : {false, true}) {
        Fall();
        game.Tap("GiveUpButton");
        Await("ClaimButton");
        if (claim) game.Tap("ClaimButton");
        game.Tap("RestartButton");
        game.Wait(0.5f);
    }
    EXPECT_EQ(Manager().moneyInGame, 330);
    Win();
    EXPECT_FALSE(game.Find("ClaimButton"));
}

TEST_F(Results, ADecidedRunCountsOnceHoweverSoonTheGameIsClosed) {
    // kOfferedARevival closes the game while the offer is still open, which must already count as
    // a loss.
    enum Ending { kWon, kOfferedARevival, kGivenUp };
    int coins = 130;
    int wins = 0;
    int losses = 0;
    for (const Ending ending : {kWon, kOfferedARevival, kGivenUp}) {
        // Three endings with two delays make six runs, which end at 130 + 6 * 7 = 172 coins, 2
        // wins and 4 losses.
        for (const float patience : {0.1f, 3.f}) {
            SCOPED_TRACE(testing::Message() << ending << " after " << patience);
            game.saves.guarded.SetInt(PlayerKey("Level", "3"), LevelButton::Locked);
            EnterStage(2);
            Manager().AddMoney(7);
            if (ending == kWon) {
                TakeLastStairs();
                // Stops at the transfer instead of calling Win, so that the game can be closed
                // before the result screen has been awaited.
                Await("GameWinTransfer");
            } else {
                Fall();
            }
            if (ending == kGivenUp) game.Tap("GiveUpButton");
            game.Wait(patience);
            game.Restart();

            coins += 7;
            ++(ending == kWon ? wins : losses);
            const PreferenceStore& saved = game.saves.guarded;
            EXPECT_EQ(saved.GetInt(PlayerKey("moneyInGame")), coins);
            EXPECT_EQ(saved.GetInt("WinCount"), wins);
            EXPECT_EQ(saved.GetInt("FailCount"), losses);
            // Comparing two truth values checks both directions: cleared after a win, not cleared
            // after either kind of loss.
            EXPECT_EQ(saved.GetInt(PlayerKey("Level", "2")) == LevelButton::Cleared, ending == kWon);
        }
    }
}

TEST_F(Results, TheLastStageEndsInTheFinale) {
    EnterStage(40);
    Win();
    game.Tap("ContinueButton");
    game.Tap("NextButton");
    AwaitHome(game);
    // Stage 40 has no successor, so the level stays where it was.
    EXPECT_EQ(Manager().level, 40);
}

TEST_F(Results, OnlyAWatchedAdRevives) {
    EnterStage(2);
    Fall();
    game.ads.expired = true;
    game.Tap("ReviveButton");
    game.Wait(1);
    EXPECT_TRUE(Manager().isStopUpdateAfter);
    EXPECT_TRUE(game.CanTap(game.Get("GiveUpButton")));

    // The failed attempt must not use up the offer: the same button revives once the ad is good.
    game.ads.expired = false;
    game.Tap("ReviveButton");
    EXPECT_TRUE(WaitForInput(game));
    EXPECT_TRUE(Manager().haveRelive_AD);
}

TEST_F(Results, WithoutAnAdThePlayerCanOnlyGiveUpAndTryAgain) {
    game.ads.onLoad = ScriptedAds::OnLoad::Hang;
    EnterStage(2);
    Fall();
    EXPECT_FALSE(game.Find("ReviveButton"));
    game.Tap("GiveUpButton");
    Await("gameOverUI");
    EXPECT_TRUE(Manager().ismoving);
    EXPECT_FALSE(game.Find("TripleButton") || game.Find("ClaimButton"));

    game.Tap("RestartButton");
    EXPECT_TRUE(WaitForInput(game));
    EXPECT_FALSE(game.Find("gameOverUI"));
}

TEST_F(Results, AnEndlessRunTellsItsGemsAndReturnsToTheLastStage) {
    MarkStagesCleared(game, 20);
    game.saves.plain.SetInt(PlayerKey("Level99"), 30);
    ReachHome(game);
    game.Tap("EndlessButton");
    EXPECT_TRUE(game.Shows("(30floor)"));
    game.Tap("StartOverButton");
    SetOut(game);
    EXPECT_EQ(Manager().floor, 1);

    Manager().AddMoney(37);
    Fall();
    game.Tap("GiveUpButton");
    Await("gameoverUI_Level99");
    game.Wait(0.3f);
    EXPECT_TRUE(game.Shows("we will get 37 gem"));
    game.Tap("HomeButton");
    AwaitHome(game);
    // The level is the stage after the 20 cleared ones, untouched by the endless run.
    EXPECT_EQ(Manager().level, 21);
}

}  // namespace
