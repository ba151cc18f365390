// Runs from their start to their end, what they pay, and what they leave behind.
#include <gtest/gtest.h>

#include <climits>

#include "board/cards/coin_cards.h"
#include "board/music_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "play/board_invariants.h"
#include "play/journey.h"
#include "play/run_fixture.h"
#include "progression/achievement_manager.h"
#include "progression/floor_reward_manager.h"
#include "progression/picks/strengthen_card.h"
#include "screens/frames/relive_ui.h"
#include "screens/map/level_button.h"
#include "screens/ui_manager.h"

namespace {

// The coins a new player owns. The payouts below are checked as this plus what the run brought in.
constexpr int kFirstCoins = 130;
const std::string kUser(kTestUser);

UIManager& Ui() {
    return *UIManager::instance;
}

// Searches the whole tree of the world. Finding an object does not mean that it is visible yet, so
// callers that care ask IsShown themselves.
template <class T>
std::vector<T*> Shown(const Game& game) {
    return game.world->Root().FindAll<T>();
}

// Returns right after the tap, with the floor banner still to come. Tests that need the new floor
// have to settle first.
void TakeStairs(RunFixture& run) {
    run.Lay({"H >"});
    run.TapCell(2, 1);
}

void WalkIntoDeath(RunFixture& run) {
    run.Lay({"H e99"});
    run.TapCell(2, 1);
    run.Wait(1);
}

// Makes every pick that is offered and counts them. The board must stay locked until the last.
int MakePicks(RunFixture& run) {
    int picks = 0;
    // The loop ends when the board opens, so the count also shows that it stayed locked between
    // the picks. The limit of thirty seconds keeps a board that stays shut from hanging the test.
    for (int step = 0; step < 30 * kStepsPerSecond && run.Manager().ismoving; ++step) {
        const auto cards = Shown<StrengthenCard>(run);
        if (cards.empty() || !cards[0]->comfirmButton->Object().IsShown()) {
            run.Step();
            continue;
        }
        // Held by reference because the card can vanish once it is chosen. A pick counts when its
        // card is gone or the board is open.
        const Ref<StrengthenCard> card = cards[0];
        run.Tap(card->comfirmButton->Object());
        if (run.WaitUntil([&] { return !card || !run.Manager().ismoving; }, 1)) ++picks;
    }
    return picks;
}

// The run starts on floor 1 of 3. The first stairs lead to floor 2, which has no boss, the second
// to floor 3, which has one, and the third win the stage.
TEST(Stage, IsWonOnItsLastStairsAndPaysOnce) {
    RunFixture run({.level = 4, .goal = 3});
    GameManager& manager = run.Manager();
    EXPECT_EQ(BoardFault(), "");
    manager.AddMoney(40);

    TakeStairs(run);
    EXPECT_TRUE(run.Shows("-floor2/3-"));
    EXPECT_EQ(run.audio.effects.back(), "effects/next_floor");
    ASSERT_TRUE(run.Settle());
    EXPECT_EQ(BoardFault(), "");
    EXPECT_FALSE(FindWithTag(Cards::bossTag));

    TakeStairs(run);
    ASSERT_TRUE(run.Settle());
    EXPECT_EQ(BoardFault(), "");
    EXPECT_TRUE(FindWithTag(Cards::bossTag));

    TakeStairs(run);
    // Keys pressed on the way to the win panel, and again on the panel, must neither move the hero
    // nor bank the coins twice.
    run.Key(KeyCode::D);
    ASSERT_TRUE(run.WaitUntil([] { return Ui().gameWinUI->IsShown(); }));
    run.Key(KeyCode::D);
    run.Wait(5);
    EXPECT_EQ(manager.moneyInGame, kFirstCoins + 40);
    EXPECT_EQ(AchievementManager::instance->winCount, 1);
    EXPECT_EQ(FloorRewardManager::instace->GetFloorReward(), 3);
    // The buttons count from 0, so index 3 is stage 4, now cleared, and index 4 is the stage that
    // the win unlocks.
    EXPECT_EQ(Ui().levelButton[3]->state, LevelButton::Cleared);
    EXPECT_EQ(Ui().levelButton[4]->state, LevelButton::Unlocked);

    run.Tap(*Ui().doubleMoneyButton_Win);
    run.Wait(1);
    // The 40 coins were banked with the win. The ad adds twice that amount, 80, which makes 120 in
    // all.
    EXPECT_EQ(manager.moneyInGame, kFirstCoins + 120);
    EXPECT_EQ(run.log.errors, std::vector<std::string>{});
}

// A run is banked a fixed time after its end, so the coin with the longest way has to have landed by then.
TEST(Stage, CoinsThatAreStillFlyingWhenItEndsAreBanked) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won);
        RunFixture run({.level = 30, .goal = 1}, {.screen = {540, 1260}});
        // Marks the one revival as used, so that death leads straight to the game over without an
        // offer.
        run.Manager().haveRelive_AD = true;
        run.Lay({"", "", won ? "> . . ." : "e99 . . .", "c H . ."});
        // Read before the move, because the hero takes the card.
        const int coins = run.At<CoinCards>(1, 4)->coinNum;
        run.Play(1, 4);
        // Makes sure that coins are still in the air; otherwise the test would prove nothing about
        // them.
        ASSERT_LT(run.Manager().moneyInLevel, coins);
        run.TapCell(1, 3);
        run.Wait(4);
        EXPECT_EQ(run.Manager().moneyInGame, kFirstCoins + coins);
    }
}

// Blows fall on a hero who is already dead, before the offer is answered and after it, and the
// game over is called a second time. The single offer, the 40 coins banked once and the fail count
// of 1 show that the repeats are ignored.
TEST(Death, GivesOneOfferAndOneGameOverHoweverManyBlowsFall) {
    RunFixture run({.goal = 5});
    GameManager& manager = run.Manager();
    manager.floor = 3;
    manager.AddMoney(40);
    run.ads.expired = true;
    WalkIntoDeath(run);
    run.Hero().BeHit_Attack(1);
    run.Wait(1);
    ASSERT_EQ(Shown<ReliveUI>(run).size(), 1u);
    EXPECT_FALSE(Shown<ReliveUI>(run)[0]->comfirmButton->Object().IsShown());  // no ad is ready
    run.Key(KeyCode::S);

    run.Tap(Shown<ReliveUI>(run)[0]->cancelButton->Object());
    run.Hero().BeHit_Boom(1);
    manager.GameOver_2();
    run.Wait(3);
    EXPECT_TRUE(manager.ismoving);
    EXPECT_TRUE(Shown<ReliveUI>(run).empty());
    // Dying on floor 3 of 5 means that two floors are done, which is also the 0.4 on the level
    // button.
    EXPECT_TRUE(run.Shows("Level progress2/5"));
    EXPECT_EQ(manager.moneyInGame, kFirstCoins + 40);
    EXPECT_EQ(AchievementManager::instance->failCount, 1);
    EXPECT_FLOAT_EQ(Ui().levelButton[1]->levelSliderValue, 0.4f);
}

TEST(Death, ARevivedHeroPlaysOnButGetsNoSecondOffer) {
    RunFixture run;
    WalkIntoDeath(run);
    run.Tap(Shown<ReliveUI>(run).at(0)->comfirmButton->Object());
    ASSERT_TRUE(run.Settle());
    EXPECT_EQ(run.Hero().hp, run.Hero().maxHp);
    EXPECT_EQ(BoardFault(), "");

    // The new board gets a moment before the second death, which has to go on to the game over by
    // itself.
    run.Wait(1);
    WalkIntoDeath(run);
    EXPECT_TRUE(Shown<ReliveUI>(run).empty());
    EXPECT_TRUE(run.WaitUntil([] { return Ui().gameOverUI->IsShown(); }));
}

TEST(DoubleCoins, ArePaidOnlyForAnAdThatWasWatched) {
    RunFixture run;
    GameManager& manager = run.Manager();
    manager.AddMoney(40);
    manager.GameOver_2();
    run.Wait(3);

    run.ads.expired = true;
    run.Tap(*Ui().doubleMoneyButton);
    run.Wait(1);
    // With no ad to show, nothing is paid. The button has to stay usable for the second try.
    EXPECT_EQ(manager.moneyInGame, kFirstCoins + 40);
    EXPECT_EQ(Ui().gameoverMoneyText->GetText(), "+40");

    run.ads.expired = false;
    run.Tap(*Ui().doubleMoneyButton);
    run.Wait(1);
    EXPECT_EQ(manager.moneyInGame, kFirstCoins + 120);
    EXPECT_EQ(Ui().gameoverMoneyText->GetText(), "+120");
    // The achievement counts the 80 coins of the ad and not the 40 that were put into the run's
    // purse by hand.
    EXPECT_EQ(AchievementManager::instance->coinCount, 80);
    // The button is gone after it has paid, so the bonus cannot be taken twice.
    EXPECT_FALSE(Ui().doubleMoneyButton->IsShown());
}

TEST(TearDown, ARestartAtAnyMomentGivesAFreshBoardThatNothingOldDisturbs) {
    RunFixture run;
    GameManager& manager = run.Manager();
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"at rest", [] {}},
        {"in a move with coins in flight", [&] { run.Lay({"H c"}), run.TapCell(2, 1); }},
        {"under the floor banner", [&] { TakeStairs(run); }},
        {"in the shop", [&] { run.Lay({"H S"}), run.TapCell(2, 1); }},
        {"under the fate panel", [&] { run.Lay({"H F"}), run.TapCell(2, 1); }},
        {"while the hero dies", [&] { manager.GameOver_2(); }},
        {"on the way to victory", [&] { manager.floor = 3, TakeStairs(run); }},
    };
    // The moments run one after another in the same world, so what one of them leaves behind would
    // also show up in the next.
    for (const auto& [name, begin] : moments) {
        SCOPED_TRACE(name);
        begin();
        Ui().GameRestart();
        run.Step();
        // The new board, taken one step after the restart. The same card objects must still be
        // there four seconds later.
        const std::vector<Cards*> board = GameManager::GetAllCards();
        // Waits for something that must not happen: a lock or a fault within four seconds would
        // mean that an old move, banner or panel is still at work.
        EXPECT_FALSE(run.WaitUntil([&] { return manager.ismoving || !BoardFault().empty(); }, 4))
            << BoardFault();
        EXPECT_EQ(GameManager::GetAllCards(), board);
        EXPECT_EQ(manager.floor, 1);
        EXPECT_EQ(manager.moneyInLevel, 0);
        EXPECT_EQ(manager.moneyInGame, kFirstCoins);
        EXPECT_TRUE(run.CanTap(run.Get("PauseButton")));
    }
    EXPECT_EQ(run.log.errors, std::vector<std::string>{});
}

TEST(TearDown, GoingHomeLeavesNothingOfTheRun) {
    Game game;
    ReachHome(game);
    const auto leaveUnderTheBanner = [&game] {
        StartRun(game);
        LayBoard(game, {"H >"});
        game.Tap(CellPoint({2, 1}));
        game.Tap("PauseButton");
        game.Tap("settingUI_GameUI/Dialog/Panel/Buttons/Home");
        // Longer than the two second banner, so whatever was pending under it has had its chance
        // to act after the run was left.
        game.Wait(5);
        return game.world->ObjectCount();
    };
    const std::size_t objects = leaveUnderTheBanner();
    // Two rounds are compared instead of before and after, so objects that are made once and kept
    // do not count. What a run leaves behind would make the second number larger.
    EXPECT_EQ(leaveUnderTheBanner(), objects);
    EXPECT_TRUE(game.world->Root().FindAll<Cards>().empty());
    EXPECT_EQ(game.audio.music, "music/home");
    EXPECT_EQ(game.log.errors, std::vector<std::string>{});
}

// The cases share one save, so their order matters. Floor 10 comes after 20 and must not lower the
// checkpoint, and floor 110 leaves it at 100.
TEST(Endless, PicksComeEveryFifthFloorAndCheckpointsOnlyRise) {
    struct Case {
        int floor;
        int picks;
        int checkpoint;
    };
    RunFixture run({.level = GameManager::kEndlessLevel});
    for (const Case& reached : {Case{4, 0, 0}, Case{5, 1, 0}, Case{20, 1, 20}, Case{10, 1, 20},
                                Case{100, 1, 100}, Case{110, 1, 100}}) {
        SCOPED_TRACE(reached.floor);
        // One floor short, because the stairs add the last one.
        run.Manager().floor = reached.floor - 1;
        TakeStairs(run);
        const std::string floor = std::to_string(reached.floor);
        EXPECT_TRUE(run.Shows("-floor" + floor + "-"));
        EXPECT_EQ(run.Manager().floorText->GetText(), floor);
        EXPECT_EQ(run.Manager().lvText->GetText(), "Endless mode");
        // Has to come before the check of the board, since it also plays the banner through until
        // the board opens.
        EXPECT_EQ(MakePicks(run), reached.picks);
        EXPECT_EQ(run.Shows("保存当前楼层数"), reached.floor % 10 == 0);  // also when nothing was stored
        EXPECT_EQ(run.saves.plain.GetInt("Level99" + kUser), reached.checkpoint);
        EXPECT_EQ(BoardFault(), "");
    }
}

TEST(Endless, AResumedRunIsLockedUntilItsPicksAreMadeAndItsEndBanksNothing) {
    RunFixture run({.level = GameManager::kEndlessLevel});
    GameManager& manager = run.Manager();
    run.saves.plain.SetInt("Level99" + kUser, 20);
    // Ends the run that the fixture started, so that the resume goes through a regular start.
    manager.ExitGame_GameManager();
    manager.loadLevel99 = true;
    manager.GameStart();
    EXPECT_EQ(manager.floor, 20);
    // One pick for every five floors that were skipped: 20 / 5.
    EXPECT_EQ(MakePicks(run), 4);

    manager.AddMoney(7);
    manager.GameOver_2();
    run.Wait(2);
    EXPECT_TRUE(manager.gameoverUI_Level99->IsShown());
    // The 7 coins stay out of the purse, and an endless run that ends does not count as a failed
    // stage.
    EXPECT_EQ(manager.moneyInGame, kFirstCoins);
    EXPECT_EQ(AchievementManager::instance->failCount, 0);
}

TEST(Endless, AResumeThatWasAbandonedBringsNoPicksIntoAStage) {
    Game game;
    ReachHome(game);
    // The wish to resume is still set when an ordinary stage starts. If it were honoured there,
    // the picks would keep the board locked.
    GameManager::instance->loadLevel99 = true;
    StartRun(game);
    EXPECT_FALSE(GameManager::instance->ismoving);
}

TEST(Purses, PayOnlyWhatTheyHoldNeverWrapAndLastAcrossARestart) {
    RunFixture run({.level = GameManager::kEndlessLevel});
    GameManager& manager = run.Manager();
    EXPECT_FALSE(manager.PayInGame(kFirstCoins + 1));
    EXPECT_TRUE(manager.PayInGame(kFirstCoins));

    manager.ModifymoneyInLevel(30);
    manager.ModifMoneyLevel99(12);
    // The price of 20 comes off both purses: 30 becomes 10, and 12 stops at 0 instead of going
    // negative.
    EXPECT_TRUE(manager.PayInLevel(20));
    EXPECT_EQ(manager.moneyInLevel, 10);
    EXPECT_EQ(manager.moneyLevel99, 0);

    manager.AddMoney(INT_MAX);
    // The purse already holds 10, so the sum passes the range of int and has to stop at its top.
    EXPECT_EQ(manager.moneyInLevel, INT_MAX);
    manager.AddMoneyInGame(5);
    manager.AddMoneyInGame(INT_MAX);
    manager.SetDiamond(9);

    // Both values must come back from the save, so the amount at the limit has to survive storing
    // as well.
    run.Restart();
    ReachHome(run);
    EXPECT_EQ(run.Manager().moneyInGame, INT_MAX);
    EXPECT_EQ(run.Manager().GetDiamond(), 9);
}

TEST(Purses, TheKeyThatMovesLeftFillsThemOnlyForDevelopers) {
    RunFixture run;
    run.Lay({"H"});
    // The hero stands at the left edge, so the key has no move to make and any change comes from
    // the purse.
    run.Key(KeyCode::A);
    EXPECT_EQ(run.Manager().moneyInGame, kFirstCoins);
    run.settings.Set("developerKeys", true);
    run.Key(KeyCode::A);
    EXPECT_EQ(run.Manager().moneyInGame, 999'999'999);
}

TEST(Sound, TheSwitchesSilenceTheGameAndAreRemembered) {
    RunFixture run({.level = 7});
    EXPECT_EQ(run.audio.music, "music/shore");
    run.Tap("PauseButton");
    run.Tap("MusicSwitch");
    EXPECT_EQ(run.audio.music, "");
    run.Tap("MusicSwitch");
    // Switching the music on again goes on with another track instead of starting the first one
    // anew.
    EXPECT_EQ(run.audio.music, "music/forest");
    run.Tap("MusicSwitch");
    run.Tap("SoundSwitch");

    run.Restart();
    ReachHome(run);
    // Drops the sounds made before the run, so that the list shows only what its start would play.
    run.audio.effects.clear();
    StartRun(run);
    EXPECT_EQ(run.audio.music, "");
    EXPECT_TRUE(run.audio.effects.empty());
}

}  // namespace
