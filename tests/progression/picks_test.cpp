/*
 * Checks the picks that the endless mode offers to strengthen the hero. A saved floor is resumed,
 * which brings up one offer for each five floors passed, and cards are taken while the board is
 * held. Picks are then followed into the hero's values and into the summary panel, and a last test
 * looks at the draw alone. The tests rely on a rigged random draw where a certain pick is needed.
 */
#include "progression/picks/picks.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "progression/home_fixture.h"
#include "progression/picks/strengthen_manager.h"
#include "progression/picks/strengthen_message.h"

namespace {

constexpr int kBombShield = 10;
constexpr int kMoreHitPoints = 12;

class EndlessPicks : public HomeFixture {
protected:
    // The flag belongs between Launch, which creates the manager, and StartRun, which goes by it;
    // without it the saved floor would not be resumed.
    void Resume(int floor) {
        game.saves.plain.SetInt(KeyFor("Level99@"), floor);
        Launch();
        GameManager::instance->loadLevel99 = true;
        StartRun(game, {.level = 99});
    }

    // The board must not open for a single step while the cards turn.
    void TakeFirstCard() {
        // The expectation sits inside the condition, so it is checked each time the wait looks and
        // not just at the end. The button may not exist yet, hence the test for null.
        ASSERT_TRUE(game.WaitUntil([this] {
            EXPECT_TRUE(GameManager::instance->ismoving);
            const SceneObject* take = game.Find("TakePick1");
            return take && game.CanTap(*take);
        }));
        game.Tap("TakePick1");
    }
};

TEST_F(EndlessPicks, AResumedRunHoldsTheBoardUntilItsLastPick) {
    Resume(20);
    // Floor 20 gives four picks. The texts count 4, 3 and 2 before the first three; the last offer
    // shows no count, and only taking it frees the board.
    for (const char* left : {"times:4", "times:3", "times:2"}) {
        EXPECT_TRUE(game.Shows(left)) << left;
        TakeFirstCard();
        EXPECT_TRUE(GameManager::instance->ismoving);
        game.Step();
        EXPECT_FALSE(game.Find("TakePick1"));
    }
    EXPECT_FALSE(game.Shows("times:"));
    TakeFirstCard();
    EXPECT_FALSE(GameManager::instance->ismoving);
    EXPECT_FALSE(game.Find("strengthenUI"));
}

TEST_F(EndlessPicks, PicksAddUpInTheHeroAndInTheSummaryUntilTheRunEnds) {
    Resume(10);
    TakeFirstCard();
    TakeFirstCard();
    // Leaves the resumed run and begins another. The two picks taken before must not count here,
    // or the summary below would hold more than its two lines.
    UI().ExitGame();
    game.Wait(3);
    StartRun(game, {.level = 99});

    const HeroCard& hero = *HeroCard::instance;
    const int hp = hero.hp;
    for (const int id : {kMoreHitPoints, kBombShield, kBombShield}) {
        // The draw counts from 0 and the ids from 1, hence id - 1.
        game.random.Rig(0, Picks::kCount - 1, id - 1);
        GameManager::instance->OfferStrengthening();
        TakeFirstCard();
    }
    // Pick 12 raises the maximum by 5 and leaves the current hit points alone; pick 10, taken
    // twice, adds up to 20.
    EXPECT_EQ((std::array{hero.hp, hero.maxHp, hero.ignoreBoom}), (std::array{hp, hp + 5, 20}));
    EXPECT_EQ(hero.hpText->GetText(), std::to_string(hp) + "/" + std::to_string(hp + 5));

    Open("strengthenMessageButton");
    // A pick taken twice gets one line with its sum, and the lines keep the order of taking: 12
    // stands before 10.
    EXPECT_EQ(game.Get("StrengthenMessage").Get<StrengthenMessage>().messageText->GetText(),
              "+ 5 Character’s max HP\n+ 20% Immunity to Bomb damage \n");
    EXPECT_TRUE(GameManager::instance->ismoving);
    game.Tap("ClosePicks");
    EXPECT_FALSE(GameManager::instance->ismoving);
}

TEST_F(EndlessPicks, AnOfferNeverShowsAPickTwice) {
    // Asks for as many numbers as there are picks, with an upper bound that is itself left out.
    // Sorted, they must be 1 to 15, which leaves no room for a repeat or a gap.
    std::vector<int> all = StrengthenManager::GetNum(Picks::kCount, Picks::kCount + 1);
    std::ranges::sort(all);
    EXPECT_EQ(all, (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(StrengthenMessage::GetText(Picks::kCount + 1, 1), "");
}

}  // namespace
