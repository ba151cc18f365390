/*
 * Walks through the home screen as a player meets it: the map and its stages, the chests and
 * rewards, the choice of hero, the settings and the store. Each test first writes the save or the
 * settings, then goes home through Open, OpenChest or ReachHome, and acts mostly by tapping. The
 * order matters, because what was prepared is read on the way home. Results are checked on the
 * managers, on the screen and in the guarded save, and a Restart in between shows what was really
 * kept.
 */
#include <gtest/gtest.h>

#include <array>

#include "board/game_manager.h"
#include "content/kit/widgets.h"
#include "framework/accounts/record_store_module.h"
#include "play/journey.h"
#include "play/sight.h"
#include "progression/relics/relics.h"
#include "screens/map/level_button.h"
#include "screens/map/map.h"
#include "screens/rewards/box_clear_reward.h"
#include "screens/rewards/get_money_in_main_ui.h"
#include "screens/ui_manager.h"

namespace {

// The balance of a new player, on which the sums in the reward and store tests build.
constexpr int kFirstCoins = 130;

struct Home : testing::Test {
    // Runs after each test of this fixture, so an error in the log fails even a test whose own
    // checks passed.
    void TearDown() override { EXPECT_EQ(game.log.errors, std::vector<std::string>{}); }

    // Clears the stages up to lastCleared, and none for 0. The stage after the last cleared one is
    // then chosen, so 22 gives 23, while 40 stays 40.
    void Open(int lastCleared = 0) {
        MarkStagesCleared(game, lastCleared);
        ReachHome(game);
    }

    // Opens the reward popup of a chest of 200 coins.
    void OpenChest() {
        MarkStagesCleared(game, 6);
        // Puts the chest back to waiting, so a test can call this again after a restart and find
        // the chest full once more.
        game.saves.guarded.SetInt(PlayerKey("Level+", "6Box"), LevelButton::Waiting);
        ReachHome(game);
        game.Tap("Stage6/Chest");
    }

    static GameManager& Manager() { return *GameManager::instance; }
    // Stages count from 1 and the list from 0. With at(), a wrong number throws instead of reading
    // past the end.
    static LevelButton& Stage(int number) { return *UIManager::instance->levelButton.at(number - 1); }
    static int Coins() { return Manager().moneyInGame; }

    Game game;
};

TEST_F(Home, ANewPlayerHasOnlyTheFirstStage) {
    ReachHome(game);
    EXPECT_EQ(game.saves.guarded.GetInt(PlayerKey("Level", "1")), LevelButton::Unlocked);
    EXPECT_EQ(game.saves.guarded.GetInt(PlayerKey("moneyInGame")), kFirstCoins);
    EXPECT_TRUE(game.saves.guarded.HasKey(PlayerKey("diamond")));
    EXPECT_TRUE(game.saves.guarded.HasKey(PlayerKey("moneyLevel99")));
    // Stage 40 is the last one, so its keys show that the new save was filled in to the end.
    for (const auto& key :
         {PlayerKey("Level", "40"), PlayerKey("Level+", "40Box"), PlayerKey("Level", "40SliderValue")}) {
        EXPECT_TRUE(game.saves.guarded.HasKey(key)) << key;
    }
    // Both taps hit something locked: the chosen stage stays 1, and the endless button merely
    // explains itself.
    game.Tap("Stage2");
    game.Tap("EndlessButton");
    EXPECT_EQ(Manager().level, 1);
    EXPECT_TRUE(game.Shows("Unlock endless mode after level 20"));
}

TEST_F(Home, TheMapOpensOnTheLastUnlockedStageAndScrollsWithinItsRange) {
    Open(22);
    EXPECT_EQ(Manager().level, 23);
    // A chosen stage comes to rest with its centre at a height of 480, which the checks after the
    // tap and the drag build on.
    EXPECT_NEAR(ScreenBox(Stage(23).Object()).Centre().y, 480, 1);

    game.Tap("Stage22");
    game.Wait(0.6f);
    EXPECT_EQ(Manager().level, 22);
    EXPECT_NEAR(ScreenBox(*UIManager::instance->chooseSign).Centre().y, 480, 1);

    const SceneObject& map = *UIManager::instance->map;
    game.Drag({20, 300}, {20, 500});
    // The finger moved by 200, so the stage goes from 480 to about 680.
    EXPECT_NEAR(ScreenBox(Stage(22).Object()).Centre().y, 680, 20);
    // Far more than the map can travel, so it must stop exactly at its limit, here and in the
    // other direction.
    game.Wheel({20, 300}, 500);
    EXPECT_NEAR(map.Position().y, Map::kLowest, 0.01);
    game.Wheel({20, 300}, -500);
    EXPECT_NEAR(map.Position().y, Map::kHighest, 0.01);
}

TEST_F(Home, EachStageHasItsNumberOfFloors) {
    Open(40);
    // The floors do not simply grow with the stage: 8 and 40 have just 3, like 1 and 4. All stages
    // are open here, so each can be chosen directly without scrolling to it.
    const std::map<int, int> floors{{1, 3},   {4, 3},   {5, 5},   {8, 3},   {11, 5},  {13, 8}, {19, 8},
                                    {21, 10}, {27, 10}, {29, 12}, {35, 12}, {37, 15}, {40, 3}};
    for (const auto& [stage, goal] : floors) {
        Stage(stage).ChooseLevel();
        EXPECT_EQ(Manager().goal, goal) << stage;
    }
}

TEST_F(Home, ProgressOnlyRisesAndAChestIsGivenOnce) {
    Open(19);
    Stage(20).SetSliderValue(0.4f);
    // The lower value comes second and must not replace the 0.4 already saved.
    Stage(20).SetSliderValue(0.2f);
    EXPECT_EQ(game.saves.guarded.GetFloat(PlayerKey("Level", "20SliderValue")), 0.4f);

    // Clearing stage 20 does two things: it opens endless mode and sets out the chest of 400.
    Stage(20).LevelClear();
    EXPECT_FALSE(game.Find("EndlessButton/Face/Lock"));
    game.Tap("Stage20/Chest");
    EXPECT_TRUE(game.Shows("getting 400 Gold"));
    // Clearing the stage again must not refill a chest that has been opened.
    Stage(20).LevelClear();
    EXPECT_FALSE(game.Find("Stage20/Chest"));
}

TEST_F(Home, AHighLevelAccountHasEverything) {
    game.settings.Set("highLevelID", std::vector<std::string>{StartUI::kLocalUser});
    // A poor balance to begin with, so that the full one can only come from the refill.
    game.saves.guarded.SetInt(PlayerKey("moneyInGame"), 5);
    Open();
    EXPECT_EQ(Manager().level, 40);
    // Refilled at every login.
    EXPECT_EQ((std::array<int, 3>{Coins(), Manager().diamond, Manager().moneyLevel99}),
              (std::array{999'999, 99'999, 99'999}));
    EXPECT_FALSE(game.Find("EndlessButton/Face/Lock"));
    for (const Ref<Relics>& relic : UIManager::instance->relics) {
        EXPECT_EQ(relic->level, 3);
    }
}

// The others keep what they have; the relics are loaded before the grant, or an owned one would fall back.
TEST_F(Home, AMiddleLevelAccountOwnsEveryRelic) {
    game.settings.Set("midLevelID", std::vector<std::string>{StartUI::kLocalUser});
    // One relic is already at level 2. It has to stay there while the others rise from nothing to
    // 1.
    game.saves.guarded.SetInt(PlayerKey("Relics", "3012"), 2);
    Open();
    for (const Ref<Relics>& relic : UIManager::instance->relics) {
        EXPECT_EQ(relic->level, relic->number == R_PowerUpNewLevel ? 2 : 1) << relic->number;
    }
}

// One after the other, so that what a run shows is known to be its own hero's and not the last one's.
TEST_F(Home, EachHeroSetsOutBehindItsOwnPictureAndAvatar) {
    // These three need saved progress before they can be chosen; the warrior does without.
    for (const char* hero : {"AsH", "FiH", "PhH"}) {
        game.saves.guarded.SetInt(PlayerKey("Skill1Level", hero), 1);
        game.saves.guarded.SetInt(PlayerKey("State", hero), 1);
    }
    Open(1);
    struct Choice {
        const char* button;
        const char* picture;
        std::size_t avatar;  // in GameManager::heroAV
    };
    const std::array<const char*, 4> pictures{"warrior", "assassin", "fire", "pharmacist"};
    for (const Choice& choice :
         {Choice{"FireButton", "fire", 1}, Choice{"PharmacistButton", "pharmacist", 2},
          Choice{"AssassinButton", "assassin", 0}, Choice{"WarriorButton", "warrior", 3}}) {
        SCOPED_TRACE(choice.button);
        game.Tap("StartButton");
        game.Tap(choice.button);
        game.Wait(0.25f);
        game.Tap("GoButton");
        // The picture is shown only during the transition, so it has to be caught here, before the
        // board appears.
        ASSERT_TRUE(game.WaitUntil([&] { return game.Find("UI_HeroTran"); }));
        for (const char* picture : pictures) {
            EXPECT_EQ(game.Find(fmt::format("UI_HeroTran/{}", picture)) != nullptr,
                      picture == std::string_view(choice.picture))
                << picture;
        }
        // Exactly one avatar may be active: the chosen hero's is on and the other three are off.
        for (std::size_t avatar = 0; avatar < Manager().heroAV.size(); ++avatar) {
            EXPECT_EQ(Manager().heroAV[avatar]->IsActive(), avatar == choice.avatar) << avatar;
        }
        // The run has to be on the board before it is left, and home must be back before the next
        // hero's turn.
        AwaitBoard(game);
        UIManager::instance->ExitGame();
        AwaitHome(game);
    }
}

TEST_F(Home, LeavingTheEndlessHeroChoiceLeavesNothingOfItBehind) {
    // The checkpoint lies in the plain store, not the guarded one, and lets the endless button
    // offer to resume.
    game.saves.plain.SetInt(PlayerKey("Level99"), 10);
    // After closing, the choice falls back to the next stage to play: 21 after 20. With all 40
    // cleared there is no next one, so it is 40 itself.
    for (const auto& [cleared, chosen] : {std::pair{20, 21}, std::pair{40, 40}}) {
        game.Restart();
        Open(cleared);
        game.Tap("EndlessButton");
        game.Tap("ResumeButton");
        EXPECT_TRUE(Manager().IsEndless() && Manager().loadLevel99);
        game.Tap("Close");
        EXPECT_EQ(Manager().level, chosen);
        EXPECT_FALSE(Manager().loadLevel99);
    }
}

TEST_F(Home, OnlyTheFirstBossIsWarnedOf) {
    // Stage 4 is chosen here, and the advice to upgrade comes before the choice of hero. Stage 8,
    // further down, goes straight to that choice.
    Open(3);
    game.Tap("StartButton");
    game.Tap("UpgradeButton");
    EXPECT_TRUE(UIManager::instance->heroMessageUI->IsShown());

    game.Restart();
    Open(7);
    game.Tap("StartButton");
    EXPECT_TRUE(game.Find("chooseHeroUI"));
}

TEST_F(Home, ALockedHeroIsBoughtBeforeBeingChosen) {
    Open(1);
    game.Tap("StartButton");
    game.Tap("AssassinButton");
    // The first coins are far below the price of 20000, so the lock must remain.
    game.Tap("PayButton");
    EXPECT_TRUE(game.Find("AssassinButton/Lock"));

    // Sets the balance and does not add to it: 20005 less 20000 leaves 5, where adding to the
    // first 130 would leave 135.
    Manager().ModifymoneyInGame(20005);
    game.Tap("AssassinButton");
    game.Tap("PayButton");
    EXPECT_EQ(Coins(), 5);
    EXPECT_TRUE(game.Find("Unlock")) << "its sparkles";

    // Now that he is owned, a tap chooses him and hides the others until BackButton brings them
    // back.
    game.Tap("AssassinButton");
    EXPECT_FALSE(game.Find("WarriorButton"));
    game.Tap("BackButton");
    EXPECT_TRUE(game.Find("WarriorButton"));
    SetOut(game, "AssassinButton");
    EXPECT_EQ(Manager().hero, GameManager::Hero::Assassin);
    EXPECT_TRUE(Manager().heroAV[0]->IsActive() && !Manager().heroAV[3]->IsActive());
    EXPECT_TRUE(game.Shows("Jump"));
}

TEST_F(Home, ARewardPaysWholeTens) {
    Open();
    // 205 is cut down to 200, and the odd 5 is not paid.
    GetMoneyInMainUI::instance->GetMoney(205);
    // While the popup is open, the home buttons beneath it cannot be tapped.
    EXPECT_FALSE(game.CanTap(game.Get("StartButton")));
    game.Tap("CollectButton");
    game.Wait(3);
    EXPECT_EQ(Coins(), kFirstCoins + 200);
}

TEST_F(Home, OnlyAWatchedAdDoublesAReward) {
    OpenChest();
    // An ad that was not watched pays nothing but leaves the popup open, so the same button can be
    // tried again below.
    game.ads.expired = true;
    game.Tap("DoubleButton");
    game.Wait(3);
    EXPECT_EQ(Coins(), kFirstCoins);

    game.ads.expired = false;
    game.Tap("DoubleButton");
    game.Wait(3);
    // Twice the 200 in the chest.
    EXPECT_EQ(Coins(), kFirstCoins + 400);
}

// The game may end with the popup open, with some coins in the air, or after they have landed.
TEST_F(Home, ARewardIsPaidExactlyOnceHoweverTheGameEnds) {
    // The unary plus turns each lambda into a plain function pointer. Lambdas have types of their
    // own, and the list needs one common type.
    const auto endings = {+[](Game&) {}, +[](Game& ending) { ending.Tap("CollectButton"); },
                          +[](Game& ending) {
                              ending.Tap("CollectButton");
                              const int before = Coins();
                              ending.WaitUntil([before] { return Coins() > before; });
                          }};
    int expected = kFirstCoins;
    // An orderly end may still save while closing. For a killed game the save from before the
    // restart is put back, so whatever was written on closing is lost.
    for (const bool killed : {false, true}) {
        for (const auto ending : endings) {
            OpenChest();
            ending(game);
            // Each of the six rounds adds one chest, whatever the ending, so the sum climbs from
            // 130 to 1330. A reward lost or paid twice shows up in its own round.
            expected += 200;
            const PreferenceStore asKilled = game.saves.guarded;
            game.Restart();
            if (killed) game.saves.guarded = asKilled;
            ReachHome(game);
            EXPECT_EQ(Coins(), expected) << "killed: " << killed;
            // The next OpenChest edits the save and goes home from the start, so the running game
            // has to end first.
            game.Restart();
        }
    }
}

TEST_F(Home, ASecondRewardPaysOutTheOneThatItReplaces) {
    OpenChest();
    // The open reward of 200 is replaced by one of 50. The popup names just the 50, yet the 200
    // must arrive as well: 250 in all.
    GetMoneyInMainUI::instance->GetMoney(50);
    EXPECT_TRUE(game.Shows("getting 50 Gold"));
    game.Tap("CollectButton");
    game.Wait(3);
    EXPECT_EQ(Coins(), kFirstCoins + 250);
}

// The save would not remember that it was taken.
TEST_F(Home, AGiftOpensAtAPressAndTheMapHasNone) {
    Open(40);
    EXPECT_TRUE(game.world->Root().FindAll<Box_ClearReward>(true).empty());

    Image& gift = kit::Picture(*Manager().mainUI, "icons/gift", {.size = Vec2(64)});
    gift.blocksPointer = true;
    gift.Object().Add<Box_ClearReward>();
    game.Tap("gift");
    EXPECT_TRUE(game.Shows("getting 200 Gold"));
    EXPECT_FALSE(game.Find("gift"));
}

TEST_F(Home, ADoubleTapOnTheLanguageButtonChoosesNoLanguage) {
    Open();
    game.Tap("SettingsButton");
    game.Wait(0.5f);
    const Box button = ScreenBox(game.Get("LanguageButton"));
    // Sweeps down the button in steps of 20, since the second tap lands on whatever the opened
    // list puts at that height. Choosing a language would ask the game to quit, which is what the
    // check inside looks for.
    for (float y = button.min.y + 2; y < button.max.y; y += 20) {
        for (int tap = 0; tap < 2; ++tap) {
            game.Tap(Vec2(button.Centre().x, y));
            game.Wait(0.15f);
        }
        ASSERT_FALSE(game.world->IsQuitRequested()) << y;
        game.Tap("Close");
        game.Wait(0.5f);
    }
}

TEST_F(Home, TheStoreTradesDiamondsWhileThereAreEnough) {
    // The offer costs 50 diamonds, so 99 pay for one purchase and leave 49, one short of a second.
    game.saves.guarded.SetInt(PlayerKey("diamond"), 99);
    Open();
    game.Tap("StoreButton");
    game.Tap("Offer4/PayButton");
    EXPECT_TRUE(game.Shows("getting 2500 Gold"));
    game.Tap("Offer4/PayButton");
    EXPECT_TRUE(game.Shows("Insufficient Resources"));
    EXPECT_EQ(Manager().diamond, 49);
    EXPECT_EQ(Coins(), kFirstCoins + 2500);
    // The purchase is also entered in the record under the offer's number.
    EXPECT_TRUE(RVGame::RecordStoreModule::Instance().HaveRecorded(4));
}

}  // namespace
