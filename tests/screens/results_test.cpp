#include <gtest/gtest.h>

#include "play/journey.h"
#include "play/run_fixture.h"

namespace {

struct Results : testing::Test {
    void TearDown() override { EXPECT_EQ(game.log.errors, std::vector<std::string>{}); }

    void EnterStage(int stage) {
        MarkStagesCleared(game, stage - 1);
        ReachHome(game);
        EnterRun(game);
    }

    void Await(std::string_view name) {
        ASSERT_TRUE(game.WaitUntil([&] { return game.Find(name); })) << name;
    }

    void Win() {
        Manager().floor = Manager().goal;
        LayBoard(game, {"H >"});
        game.Tap(CellPoint(HeroCard::instance->Neighbour(Direction::Right)->GetCell()));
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
    EXPECT_EQ(Manager().moneyInGame, 330);

    game.Tap("NextButton");
    AwaitHome(game);
    EXPECT_EQ(Manager().level, 2);
    EXPECT_TRUE(game.CanTap(game.Get("Stage1/Chest")));
    game.Wait(2);
    EXPECT_FALSE(Manager().IsRunUnderWay());
}

TEST_F(Results, TheLastStageEndsInTheFinale) {
    EnterStage(40);
    Win();
    game.Tap("ContinueButton");
    game.Tap("NextButton");
    AwaitHome(game);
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
    EXPECT_EQ(Manager().level, 21);
}

}  // namespace
