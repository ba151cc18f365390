// The chest, the transfer card, and the buildings that open a panel.
#include <gtest/gtest.h>

#include "board/cards/board_cards.h"
#include "board/cards/out_cave_cards.h"
#include "board/panels/cave_manager.h"
#include "board/panels/commodity_cards.h"
#include "board/panels/fates.h"
#include "content/cards/card_templates.h"
#include "engine/ui/text.h"
#include "play/board_invariants.h"
#include "play/run_fixture.h"
#include "progression/achievement_manager.h"

namespace {

constexpr Vec2 kAnywhere{40, 700};

// The panel is closed, and the hero takes the building's cell on (2, 1).
void ExpectHeroMovesIn(RunFixture& run) {
    // A failed ASSERT leaves only this helper, and the calling test carries on. Settle comes first
    // because the hero's cell means little while cards still move.
    ASSERT_TRUE(run.Settle());
    EXPECT_TRUE(run.At<HeroCard>(2, 1));
    EXPECT_EQ(BoardFault(), "");
}

TEST(Chest, OpensWhereItStandsOnOneOfFourThings) {
    RunFixture run;
    // Lays a fresh board, fixes the draw from 0 to 3 and plays the chest on (2, 1). It returns
    // what stands there afterwards, which is the content and not the hero, since a chest opens in
    // place.
    const auto open = [&run](int content) {
        run.Lay({"H C"});
        run.random.Rig(0, 3, content);
        run.Play(2, 1);
        return run.At(2, 1);
    };
    EXPECT_TRUE(open(0)->HasTag(Cards::armTag));
    EXPECT_TRUE(open(1)->HasTag(Cards::bloodTag));
    EXPECT_TRUE(open(2)->IsEnemy());
    EXPECT_TRUE(dynamic_cast<CoinCards*>(open(3)));
    // The counts cover all four openings. Only content 2 was an enemy, so the second count is 1.
    EXPECT_EQ(AchievementManager::instance->openBoxCount, 4);
    EXPECT_EQ(AchievementManager::instance->boxToEnemyCount, 1);
}

TEST(Chest, ABombThatGoesOffInItsTurnHitsWhatWasInside) {
    RunFixture run;
    run.Lay({"H C b"});
    // With 1 left on its fuse, the bomb on (3, 1) goes off in the very turn that opens the chest.
    run.At<BoomCard>(3, 1)->cd = 1;
    run.random.Rig(0, 3, 1);
    run.Play(2, 1);
    // Draw 1 put a potion in the chest. A blank here shows that the blast reached the new card and
    // not the chest it replaced.
    EXPECT_TRUE(run.At<BlankCards>(2, 1));
}

TEST(TransferCard, ShufflesTheBoardAndLeavesOneBlankEvenAmongExplodingBombs) {
    RunFixture run;
    run.Lay({"H T b b", "b b b b", "b b b b", "b b b b"});
    // Fourteen bombs go off in one turn, so the hero needs hit points enough to live through them.
    run.Hero().hp = run.Hero().maxHp = 99;
    for (const Ref<BoomCard>& bomb : run.Manager().boomCards) {
        bomb->cd = 1;
    }
    run.Play(2, 1);
    // The sixteen cells must add up: the hero, one blank for the used card, and a coin for each of
    // the 14 bombs.
    EXPECT_EQ(run.Manager().blankCards.size(), 1u);
    EXPECT_EQ(run.Manager().coinCards.size(), 14u);
    // Hero on (1, 1) and blank on (2, 1) together would be the board as it was without a shuffle.
    EXPECT_FALSE(run.At<HeroCard>(1, 1) && run.At<BlankCards>(2, 1));
}

TEST(Shop, SellsOnlyToWhoCanPayAndIsUsedUpEitherWay) {
    RunFixture run;
    run.Lay({"H S"});
    // Breaking the hero's weapon brings his power to 0, so the refused purchase below can be told
    // from the one that works.
    run.Hero().ArmsBroken();
    run.Manager().ModifymoneyInLevel(23);
    // The three fixed draws make the first offer a Frost Bow. The last, 7 out of 3 to 8, is its
    // power, which the hero holds after buying.
    run.random.Rig(0, 4, 1);
    run.random.Rig(0, 2, 2);
    run.random.Rig(3, 8, 7);
    run.TapCell(2, 1);
    run.Wait(0.3f);
    EXPECT_TRUE(run.Shows("Frost Bow"));

    // The price is 24, so 23 coins are one too few: money and weapon stay as they were, and the
    // panel stays open for the second try.
    run.Tap("Offer1/Buy");
    EXPECT_EQ(run.Manager().moneyInLevel, 23);
    EXPECT_EQ(run.Hero().attackPower, 0);
    // This sets the purse to 24 and does not add to the 23, so the purchase leaves exactly 0.
    run.Manager().ModifymoneyInLevel(24);
    run.Tap("Offer1/Buy");
    EXPECT_EQ(run.Manager().moneyInLevel, 0);
    EXPECT_EQ(run.Hero().attackPower, 7);
    EXPECT_EQ(run.Hero().attackWay, AttackWay::Remote);
    EXPECT_EQ(run.Hero().property, Property::Ice);
    ExpectHeroMovesIn(run);

    // The second visit buys nothing, yet leaving also uses up the shop, and the hero takes its
    // cell.
    run.Lay({"H S"});
    run.TapCell(2, 1);
    run.Wait(0.3f);
    run.Tap("LeaveShop");
    ExpectHeroMovesIn(run);
}

TEST(Shop, OffersGrowWithTheEndlessFloor) {
    RunFixture run({.level = GameManager::kEndlessLevel});
    run.Manager().floor = 35;
    run.Lay({"H S"});
    run.random.Rig(3, 8, 8);
    run.TapCell(2, 1);
    // The draw of 8 is the highest of its range, and the offer still has a power of 11: floor 35
    // adds 3.
    EXPECT_EQ(run.Get("Offer1").Get<CommodityCards>().power, 11);
    EXPECT_EQ(run.Get("Offer1").Get<CommodityCards>().price, 60);
}

// Steps onto the fate card on (2, 1), waits for this fate and confirms it.
void MeetFate(RunFixture& run, int fate) {
    run.random.Rig(1, 10, fate);
    run.TapCell(2, 1);
    run.Tap(kAnywhere);
    ASSERT_TRUE(run.Manager().fateShop) << "a tap before the card has turned does nothing";
    ASSERT_TRUE(run.WaitUntil([&run] { return run.Shows("Tap to continue"); }));
    run.Tap(kAnywhere);
}

TEST(Fate, EachDoesWhatItSays) {
    // One row for each fate, in the order of their numbers. A highestRoll of 0 means that the fate
    // rolls nothing, so no draw is fixed for it.
    struct Case {
        int highestRoll;  // the roll is 2, and stage 12 adds its bonus
        const char* message;
        // A plain function pointer, so the lambdas below capture nothing and reach the board
        // through the static calls of RunFixture.
        int (*observe)();
        int expected;
    };
    const auto heroHp = [] { return RunFixture::Hero().hp; };
    // Both enemies are added up, which tells one hit from two: from 20 + 20, one hit of 6 leaves
    // 34 and two leave 28.
    const auto enemiesHp = [] {
        return RunFixture::At<EnemyCards>(1, 4)->hp + RunFixture::At<EnemyCards>(4, 4)->hp;
    };
    const auto potions = [] { return static_cast<int>(RunFixture::Manager().bloodCards.size()); };
    // The roll of 2 grows by a bonus that differs between fates. Healing adds 4, so 20 hit points
    // become 26, and the weapon in hand goes from 5 to 11. Strengthening the weapons on the field
    // adds 3, so 4 becomes 9. The board holds one potion and one poison, which makes 2 potions
    // after fate 7 and 0 after fate 10.
    const std::vector<Case> cases{
        {3, "Restore 6 points", heroHp, 26},
        {2, "increases by 6", [] { return RunFixture::Hero().attackPower; }, 11},
        {5, "Get 8 coins", heroHp, 20},
        {5, "Inflict 6 damage to an enemy", enemiesHp, 34},
        {2, "Inflict 6 damage to all", enemiesHp, 28},
        {2, "on the field by 5", [] { return int{RunFixture::At<ArmsCards>(4, 1)->attackPower}; }, 9},
        {0, "All poisons", potions, 2},
        {3, "Lose 5 health", heroHp, 15},
        {3, "Increase the HP", enemiesHp, 50},
        {0, "All blood bottles", potions, 0}};

    RunFixture run({.level = 12});
    int fate = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(++fate);
        // Each fate gets the same fresh board and the same hero, so the expected numbers do not
        // depend on the fates before it.
        run.Lay({"H F . w", ". . p x", "", "e20 . . e20"});
        run.At<ArmsCards>(4, 1)->attackPower = 4;
        run.Hero().maxHp = 50;
        run.Hero().hp = 20;
        run.Hero().SetArms(Property::Null, AttackWay::Normal, 5);
        if (c.highestRoll > 0) run.random.Rig(1, c.highestRoll, 2);
        MeetFate(run, fate);
        EXPECT_TRUE(run.Shows(c.message));
        EXPECT_EQ(c.observe(), c.expected);
        ExpectHeroMovesIn(run);
    }
    // The coins are checked here, because the row of the third fate only sees that the hero's hit
    // points stay at 20. The purse is kept from board to board, so its 8 coins are still there at
    // the end.
    EXPECT_EQ(run.Manager().moneyInLevel, 8);
}

TEST(Fate, SaysNothingWithoutATargetAndSparesTheFateHero) {
    RunFixture run({.hero = GameManager::Hero::Fate});
    // The hero stands alone with a power of 0, so none of the five helpful fates below has
    // anything to work on.
    run.Lay({"H"});
    run.Hero().attackPower = 0;
    const auto quiet = run.Texts();
    for (const auto fate :
         {Fate_PowerUp, Fate_Attack, Fate_AttackAll, Fate_AllArmsPowerUp, Fate_PoisonToBlood}) {
        fate();
    }
    // All texts on screen are compared, so a message announcing an effect on nothing would show up
    // here.
    EXPECT_EQ(run.Texts(), quiet);

    // Now there is a potion, a weapon and an enemy to harm, so the silence must come from the hero
    // and not from a lack of targets.
    run.Lay({"H p w e5"});
    const auto untouched = run.Texts();
    for (const auto fate : {Fate_EnemyHpUp, Fate_BloodToPoison, Fate_ArmsPowerDown}) {
        fate();
    }
    EXPECT_EQ(run.Texts(), untouched);

    // With another hero the same fate does weaken the weapon, which proves that it was a fair
    // target above.
    run.Manager().hero = GameManager::Hero::Warrior;
    run.Manager().level = 40;
    Fate_ArmsPowerDown();
    EXPECT_EQ(run.At<ArmsCards>(3, 1)->attackPower, 1);
}

TEST(Fate, AHeroThatItKillsStaysLockedOutAndCanBeRevivedOnAWholeBoard) {
    RunFixture run;
    run.Lay({"H F"});
    run.Hero().hp = 1;
    MeetFate(run, 8);
    // Fate 8 takes more than the single hit point left. The board must not settle while the hero
    // is dead, and his hit points stop at 0 without going negative.
    EXPECT_FALSE(run.Settle(2));
    EXPECT_EQ(run.Hero().hp, 0);

    run.Tap("ReviveButton");
    // The revival also has to finish the interrupted move, so that the hero ends on the fate
    // card's cell and the board has no gap.
    ExpectHeroMovesIn(run);
    EXPECT_GT(run.Hero().hp, 0);
}

// Opens the casino with 35 coins, 5 of 20 hit points and a weapon of 6, stakes all it takes, and tosses.
void StakeEverything(RunFixture& run, int toss) {
    run.Lay({"H K"});
    run.Manager().ModifymoneyInLevel(35);
    run.Hero().maxHp = 20;
    run.Hero().hp = 5;
    run.Hero().SetArms(Property::Fire, AttackWay::Hammer, 6);
    run.TapCell(2, 1);
    run.Wait(0.3f);
    // Six taps on each button push against its limits. Less comes first, so a stake that could
    // fall below its minimum would spoil the total expected later.
    for (const char* button : {"Money/Less", "Money/More", "Arms/More", "HP/More"}) {
        for (int i = 0; i < 6; ++i) {
            run.Tap(button);
        }
    }
    run.Tap("Money/Less");
    // The whole weapon may be staked, but only 4 of 5 hit points: the hero keeps one and cannot
    // die of a lost toss. The last tap on Less leaves the money at 20.
    EXPECT_TRUE(run.Shows("20/35") && run.Shows("6/6") && run.Shows("4/5"));
    run.random.Rig(0, 1, toss);
    run.Tap("Toss");
    run.Wait(0.3f);
}

TEST(Casino, DoublesOrTakesTheStakesAndCannotBeLeftAfterTheToss) {
    RunFixture run;
    // Money, weapon power and hit points, in that order.
    const auto holdings = [&run] {
        return std::array<int, 3>{run.Manager().moneyInLevel, run.Hero().attackPower, run.Hero().hp};
    };
    StakeEverything(run, 0);
    run.Tap("Win");
    // Toss 0 wins and adds each stake to what is held: 35 + 20, 6 + 6 and 5 + 4.
    EXPECT_EQ(holdings(), (std::array{55, 12, 9}));
    ExpectHeroMovesIn(run);

    StakeEverything(run, 1);
    // Once the coin is tossed the way out is barred, or a player could walk away from a loss.
    EXPECT_FALSE(run.CanTap(run.Get("CloseCasino")));
    run.Tap("Lose");
    // Toss 1 loses, and each stake is taken away: 35 - 20, 6 - 6 and 5 - 4.
    EXPECT_EQ(holdings(), (std::array{15, 0, 1}));
    ExpectHeroMovesIn(run);
}

TEST(Casino, StillOpensAfterABlastAndCanBeLeftBeforeTheToss) {
    RunFixture run;
    run.Lay({"H K"});
    // The blast strikes the casino directly, before the hero has come near it.
    run.At(2, 1)->BeHit_Boom(5);
    run.TapCell(2, 1);
    // An open panel keeps the board from settling, so a false result here means that the casino
    // opened.
    EXPECT_FALSE(run.Settle(0.5f));
    run.Tap("CloseCasino");
    ExpectHeroMovesIn(run);
}

TEST(Cave, TwoChoicesLeadToAnEnding) {
    RunFixture run;
    run.Lay({"H V"});
    // With 1 hit point left, the full recovery that this ending brings cannot be missed.
    run.Hero().hp = 1;
    run.TapCell(2, 1);
    run.Wait(0.3f);
    run.Tap("Ways/Right");
    run.Tap("Ways/Left");
    EXPECT_EQ(run.Manager().cave->Get<CaveManager>().eventText->GetText(), "右1");
    // After the second choice the buttons are gone, so the only way on is to confirm.
    EXPECT_FALSE(run.Find("Ways"));
    run.Tap("ConfirmButton");
    EXPECT_EQ(run.Hero().hp, run.Hero().maxHp);
    ExpectHeroMovesIn(run);
}

TEST(Cave, ItsExitBringsTheMainBoardBack) {
    RunFixture run;
    GameManager& game = run.Manager();
    run.Lay({"H V"});
    // Sets up by hand the state inside a cave: the main board hidden, the cave shown, the hero on
    // (4, 4) and an exit next to him.
    game.otherPrefabs->Hide();
    game.cavePrefabs->Show();
    run.Hero().Object().SetPosition(Cards::GridToWorld(4, 4));
    auto& exit = Instantiate(CaveExitTemplate(), {Cards::GridToWorld(3, 4), 0}, game.cavePrefabs.Get())
                     .Get<OutCaveCards>();
    // The exit carries what the return needs: the cell of the cave card on the main board, and the
    // place where the hero stood.
    exit.cavePos = {2, 1};
    exit.heroPos = {Cards::GridToWorld(1, 1), 0};
    run.Step();

    run.TapCell(3, 4);
    // The hero is back where he was, and the cave card has become a blank, so the cave cannot be
    // entered twice.
    EXPECT_TRUE(run.At<HeroCard>(1, 1) && run.At<BlankCards>(2, 1));
    // A flag left set would keep the board from taking the next move.
    EXPECT_FALSE(game.ismoving);
    EXPECT_EQ(BoardFault(), "");
}

}  // namespace
