// Bombs, flamethrowers, spikes and rocks.
#include <gtest/gtest.h>

#include "board/cards/board_cards.h"
#include "content/cards/card_id.h"
#include "content/cards/card_templates.h"
#include "creatures/hero/hero_manager.h"
#include "engine/ui/text.h"
#include "play/board_invariants.h"
#include "play/run_fixture.h"

namespace {

using enum Direction;

// Well above the losses of 3, 4 and 8 that are measured here, so a damage is the plain difference
// from 50 and is not cut off at zero.
constexpr int kFullHp = 50;

HeroCard& SturdyHero() {
    HeroCard& hero = RunFixture::Hero();
    hero.hp = hero.maxHp = kFullHp;
    return hero;
}

// A world turn in which the hero stays and nothing new comes onto the board.
void PassTurn(RunFixture& run) {
    // The turn is called directly instead of through a move, which would refill a blank. The wait
    // lets the delayed effects of the turn land before the caller looks.
    run.Manager().UpdateAfter();
    run.Wait(0.4f);
}

TEST(Hazards, GrowWithTheStageOrTheEndlessFloor) {
    struct Range {
        int lowest, highest;
    };
    struct Case {
        int level, floor;
        Range bomb, flame, spikes;
    };
    constexpr int kMark = 777;  // comes out only if exactly the expected range is drawn
    RunFixture run;
    for (const Case& c : {Case{1, 1, {5, 7}, {2, 4}, {1, 3}}, Case{40, 1, {18, 27}, {15, 24}, {14, 23}},
                          Case{99, 100, {26, 33}, {26, 33}, {24, 31}}}) {
        // Level and floor have to be set before Lay, because the cards draw their power when they
        // are made.
        run.Manager().level = c.level;
        run.Manager().floor = c.floor;
        for (const Range range : {c.bomb, c.flame, c.spikes}) {
            // Values rigged for the same range queue up: on floor 100 the bomb and the
            // flamethrower both draw from 26 to 33, so the mark is put in twice.
            run.random.Rig(range.lowest, range.highest, kMark);
        }
        run.Lay({"H b f s"});
        EXPECT_EQ(run.At<BoomCard>(2, 1)->boomPower, kMark) << c.level;
        EXPECT_EQ(run.At<FlamethrowerCards>(3, 1)->attackPower, kMark) << c.level;
        EXPECT_EQ(run.At<StabsCards>(4, 1)->power, kMark) << c.level;
    }
}

TEST(Bomb, DoesNotCountItsFirstTurnThenWarnsAndBlastsItsNeighbours) {
    RunFixture run;
    run.Lay({". w .", "H . b", ". r ."});
    // The blank goes first so that the bomb has the cell to itself. This bomb comes from the
    // manager's spawner and not from Lay, because the free first turn belongs to a newly arrived
    // bomb.
    run.At(2, 2)->RemoveCard();
    BoomCard& bomb = run.Manager().InsBoomCards(Cards::GridToWorld(2, 2), run.Manager().otherPrefabs);
    PassTurn(run);
    EXPECT_TRUE(bomb.time3->IsShown());

    // The second bomb came with the layout, so its fuse is filled up again to keep it from burning
    // down ahead of the one under test.
    run.At<BoomCard>(3, 2)->cd = BoomCard::kFuse;
    bomb.boomPower = 10;
    SturdyHero().ignoreBoom = 25;
    PassTurn(run);
    EXPECT_FALSE(bomb.time3->IsShown() || bomb.warningSign->IsShown());
    PassTurn(run);
    EXPECT_TRUE(bomb.time1->IsShown() && bomb.warningSign->IsShown());
    PassTurn(run);

    // A power of 10 less 25 percent is 7.5, and the hero loses 8. The second bomb stands two cells
    // away from the hero and adds nothing.
    EXPECT_EQ(run.Hero().hp, kFullHp - 8);
    EXPECT_TRUE(run.At<BlankCards>(2, 1));
    // One blast takes one of the rock's three hits, whatever its power. The bomb on (3, 2) goes
    // off with its neighbour, and both bombs leave coins where the weapon leaves a blank.
    EXPECT_EQ(run.At<RockCards>(2, 3)->hp, 2);
    EXPECT_TRUE(run.At<CoinCards>(2, 2) && run.At<CoinCards>(3, 2));
    EXPECT_EQ(BoardFault(), "");
}

TEST(Bomb, SwapsWithTheHeroAndCanBeDefusedOnceItBurns) {
    RunFixture run;
    run.Lay({"H b"});
    run.Play(2, 1);
    EXPECT_TRUE(run.At<HeroCard>(2, 1));
    ASSERT_TRUE(run.At<BoomCard>(1, 1));
    // The bomb has traded places with the hero, and the world turn of that move has brought its
    // fuse down to 2. From then on a single hit of 1 removes it and leaves a blank, not coins.
    EXPECT_EQ(run.At<BoomCard>(1, 1)->cd, 2);

    run.At(1, 1)->BeHit_Attack(1);
    EXPECT_TRUE(run.At<BlankCards>(1, 1));
}

// The trap turns a quarter clockwise in PassTurn, so the sides that burn follow from the direction
// after the turn. A corner covers that direction and the next one clockwise: Right becomes Down,
// which burns below and left, where the hero stands. A line covers the direction and its opposite:
// Up becomes Right, which burns right and left.
TEST(Flamethrower, TurnsClockwiseAndBurnsTheSidesOfItsShapeBeforeTheHeroMovesIn) {
    struct Case {
        TrapShape shape;
        Direction beforeTurn;
        bool hero, above, right, below;
    };
    RunFixture run;
    for (const Case& c : {Case{TrapShape::Single, Down, true, false, false, false},
                          Case{TrapShape::Single, Left, false, true, false, false},
                          Case{TrapShape::Corner, Right, true, false, false, true},
                          Case{TrapShape::Line, Up, true, false, true, false}}) {
        run.Lay({". p .", "H . p", ". p ."});
        SturdyHero();
        auto& trap = run.Put<FlamethrowerCards>(2, 2, FlamethrowerTemplate(c.shape));
        trap.attackPower = 4;
        trap.PointTo(c.beforeTurn);
        PassTurn(run);
        run.TapCell(2, 2);
        // This moment lies between the flames and the step: the damage is done, but the hero is
        // still on its old cell.
        run.Wait(0.9f);

        EXPECT_TRUE(run.At<HeroCard>(1, 2));
        EXPECT_EQ(run.Hero().hp, c.hero ? kFullHp - 4 : kFullHp);
        // The potions serve as markers: one that is gone shows that its side was burnt.
        EXPECT_EQ(!run.At<BloodCards>(2, 1), c.above);
        EXPECT_EQ(!run.At<BloodCards>(3, 2), c.right);
        EXPECT_EQ(!run.At<BloodCards>(2, 3), c.below);
        ASSERT_TRUE(run.Settle());
        EXPECT_TRUE(run.At<HeroCard>(2, 2));
        EXPECT_EQ(BoardFault(), "");
    }
}

// The first two flamethrowers face each other and the third burns the potion. Nothing aims at the
// third, so its blank shows that a trap is used up by firing. The board must still be locked after
// 0.8 seconds and open at most half a second later.
TEST(Flamethrower, TheAssassinFiresAllAndTheBoardWaitsForTheirLastSecond) {
    RunFixture run({.hero = GameManager::Hero::Assassin});
    run.Lay({"f f f p", "H b"});
    run.At<FlamethrowerCards>(1, 1)->ToRight();
    run.At<FlamethrowerCards>(2, 1)->ToLeft();
    run.At<FlamethrowerCards>(3, 1)->ToRight();
    // Skill counters count upwards, and a skill is ready when its counter has reached the set
    // value.
    run.Hero().secondSkillCD = run.Hero().skill2CD_Set;
    run.Manager().UseSecondSkill();
    run.Wait(0.8f);
    EXPECT_TRUE(run.Manager().ismoving);

    ASSERT_TRUE(run.Settle(0.5f));
    EXPECT_EQ(BoardFault(), "");
    for (int x = 1; x <= kBoardSize; ++x) {
        EXPECT_TRUE(run.At<BlankCards>(x, 1)) << x;
    }
    EXPECT_EQ(run.At<BoomCard>(2, 2)->cd, BoomCard::kFuse) << "no world turn has run";
}

// The hero steps onto a trap of power 3 from its left. Returns the damage.
int StepOnSpikes(RunFixture& run, TrapShape shape, Direction beforeTurn) {
    run.Lay({"H"});
    auto& trap = run.Put<StabsCards>(2, 1, SpikesTemplate(shape, beforeTurn));
    trap.power = 3;
    PassTurn(run);
    // The turn has to be over before the hero steps on, since the damage is judged by the
    // direction after it.
    EXPECT_FLOAT_EQ(trap.role->rotation, DegreesFromUp(Clockwise(beforeTurn)));
    // Filled up on each call, so that the result does not depend on the damage of earlier calls.
    SturdyHero();
    run.Play(2, 1);
    EXPECT_TRUE(run.At<HeroCard>(2, 1));
    return kFullHp - run.Hero().hp;
}

// The hero comes from the left, so the trap hurts if its shape covers Left after the turn. A
// corner set to Down turns to Left and covers left and up, which costs 3; one set to Left turns to
// Up and covers up and right, which costs nothing.
TEST(Spikes, HurtOnlyFromTheSidesTheyPointTo) {
    struct Case {
        TrapShape shape;
        Direction beforeTurn;
        int damage;
    };
    RunFixture run;
    for (const Case& c :
         {Case{TrapShape::Single, Down, 3}, Case{TrapShape::Single, Up, 0}, Case{TrapShape::Corner, Right, 3},
          Case{TrapShape::Corner, Down, 3}, Case{TrapShape::Corner, Left, 0}, Case{TrapShape::Line, Up, 3},
          Case{TrapShape::Line, Left, 0}}) {
        EXPECT_EQ(StepOnSpikes(run, c.shape, c.beforeTurn), c.damage);
    }
}

// The hero on `from` steps onto a trap of power 3 on (2, 2) that has not turned yet, and has moved onto
// its cell a second later. Returns the damage.
int StepOnSpikesFrom(RunFixture& run, Cell from, TrapShape shape, Direction pointing) {
    std::vector<std::string> rows(kBoardSize, ". . . .");
    // Cells are two characters apart in a row, so column 3 is at index 4.
    rows[from.y - 1][2 * (from.x - 1)] = 'H';
    run.Lay({rows.begin(), rows.end()});
    run.Put<StabsCards>(2, 2, SpikesTemplate(shape, pointing)).power = 3;
    // Read from the hero instead of taken as full health, because the last call starts with 3.
    const int before = run.Hero().hp;
    run.TapCell(2, 2);
    // A fixed wait, since the board does not open again after a death and could not settle.
    run.Wait(1);
    EXPECT_TRUE(run.At<HeroCard>(2, 2));
    return before - run.Hero().hp;
}

TEST(Spikes, TellAboveFromBelowAndLetEvenAKilledHeroIn) {
    struct Case {
        Cell from;
        TrapShape shape;
        Direction pointing;
        int damage;
    };
    RunFixture run;
    for (const Case& c : {Case{{2, 1}, TrapShape::Single, Up, 3}, Case{{2, 3}, TrapShape::Single, Up, 0},
                          Case{{2, 3}, TrapShape::Single, Down, 3}, Case{{2, 1}, TrapShape::Corner, Left, 3},
                          Case{{2, 3}, TrapShape::Corner, Left, 0}, Case{{3, 2}, TrapShape::Corner, Left, 0},
                          Case{{2, 3}, TrapShape::Line, Up, 3}}) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y);
        SturdyHero();
        EXPECT_EQ(StepOnSpikesFrom(run, c.from, c.shape, c.pointing), c.damage);
    }

    // The blow takes exactly what is left. The helper still expects the hero on the trap's cell,
    // so dying must not stop the step.
    run.Hero().hp = 3;
    EXPECT_EQ(StepOnSpikesFrom(run, {2, 1}, TrapShape::Single, Up), 3);
    EXPECT_EQ(run.Hero().hp, 0);
}

// The first call is the control that shows the trap hurting this hero. The relic is taken off
// again before the skill is set, so that each protection is seen on its own.
TEST(Spikes, SpareTheRelicsWearerAndTheTrainedAssassin) {
    RunFixture run({.hero = GameManager::Hero::Assassin});
    EXPECT_EQ(StepOnSpikes(run, TrapShape::Single, Down), 3);
    run.Hero().ignoreStab = true;
    EXPECT_EQ(StepOnSpikes(run, TrapShape::Single, Down), 0);
    run.Hero().ignoreStab = false;
    AsHManager::instance->skill4State = 1;
    EXPECT_EQ(StepOnSpikes(run, TrapShape::Single, Down), 0);
}

TEST(Rock, TakesThreeHitsOfAnyKindAndLeavesOneCard) {
    RunFixture run;
    int draw = 0;
    for (const int remains : {CardId::FirstWeapon, CardId::Path, CardId::Coin}) {
        run.Lay({"H r"});
        RockCards& rock = *run.At<RockCards>(2, 1);
        run.Play(2, 1);
        // The hero's blow was the first hit and this is the second. A power of 25 still counts as
        // one, which leaves 1 of 3.
        rock.BeHit_Boom(25);
        EXPECT_EQ(rock.hpText->GetText(), "+1");

        // The remains are drawn when the rock breaks: 0 is a weapon, 1 a blank and 2 coins. The
        // next two values are the weapon's draws of kind and element, low enough for the plain
        // sword.
        run.random.Rig(0, 2, draw++);
        run.random.Rig(0, 100, 0);
        run.random.Rig(1, 100, 1);
        rock.BeHit_Other(1);
        // The rock broke on the hit before. This one strikes a card that is already leaving and
        // must not bring a second card onto the cell.
        rock.BeHit_Other(1);
        run.Step();
        EXPECT_EQ(run.At(2, 1)->id, remains);
        EXPECT_TRUE(run.At<HeroCard>(1, 1));
        EXPECT_EQ(BoardFault(), "");
    }
}

}  // namespace
