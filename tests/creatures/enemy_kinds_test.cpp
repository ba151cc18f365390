/*
 * Plays single enemy kinds and bosses on small boards and checks what they do to the hero, to
 * other cards and to themselves. Each test lays out rows in which H is the hero, a number is a
 * card id and a figure after the colon is its hit points; the cell (2,1) is the second of the
 * first row. Pass then runs enemy turns, Hit and Play make the hero act, and direct calls such as
 * SetFrozen or BeHit_Boom change one card without a hero's move. One Arena often serves many
 * cases, so Set has to come first in each, and Wounds counts from the hit points it restores.
 */
#include "creatures/arena.h"
#include "creatures/bosses/boss_lv10.h"
#include "creatures/enemies/tombstone_cards.h"

namespace {

using namespace EnemyId;

// The wounds are running totals, not the harm of one turn: {0, 4, 8} is an idle first turn and
// then 4 in each of the next two. Kind 1045 needs six turns to show its rhythm of 15 in every
// third. The extra enemy beside 1044 keeps it from being the last one, which would make it evolve
// and hit harder.
TEST(EnemyKinds, EachHurtsAHeroWhoStaysBesideItInItsOwnRhythm) {
    struct Case {
        std::string_view row;
        std::vector<int> woundsByTurn;
    };
    const Case cases[] = {
        {"H 1001", {0, 0, 0}},    {"H 1002", {0, 1, 2}},     {"H 1005", {0, 4, 8}},
        {"H . 1005", {0, 0, 0}},  {"H r . 1018", {0, 3, 6}}, {"H 1029", {0, 1, 2}},
        {"H 1034", {0, 0, 0}},    {"H 1035", {0, 1, 2}},     {"H 1036", {0, 3, 6}},
        {"H 1037", {0, 1, 2}},    {"H 1038", {0, 2, 4}},     {"H 1039", {0, 4, 8}},  // with the poison
        {"H 1040", {0, 2, 4}},    {"H 1041", {0, 5, 10}},    {"H 1042", {0, 0, 0}},
        {"H 1044 e", {0, 5, 10}}, {"H . . 1046", {2, 4, 6}}, {"H 1045", {0, 0, 15, 15, 15, 30}},
    };
    Arena run;
    for (const Case& c : cases) {
        run.Set({c.row});
        std::vector<int> wounds;
        while (wounds.size() < c.woundsByTurn.size()) {
            run.Pass();
            wounds.push_back(run.Wounds());
        }
        EXPECT_EQ(wounds, c.woundsByTurn) << c.row;
    }
}

TEST(EnemyKinds, NoneActsWhileFrozen) {
    Arena run;
    for (const char* row :
         {"H 1002:9", "H 1006:9", "H 1011:9", "H 1016:9", "H 1020:9", "H 1026:9 p", "H 1031:9", "H 1035:9",
          "H 1038:9", "H 1043:9", "H 1044:9", "H 1045:9", "H 1046:9"}) {
        run.Set({row});
        // Set before the frost is applied, because the enemy has to stay frozen through all four
        // turns below; the dragon's test, which leaves iceUp alone, shows frost holding an enemy
        // for just two.
        run.Hero().iceUp = 2;
        // Below the 9 it was laid with, so that a healer which acted in spite of the frost would
        // show up as more than 5.
        run.Enemy(2, 1).hp = 5;
        run.Enemy(2, 1).SetFrozen();
        run.Pass(4);
        EXPECT_EQ(run.Wounds(), 0) << row;
        EXPECT_EQ(run.Hp(2, 1), 5) << row;
        // One enemy left means that nothing was summoned, and the empty poison list that the
        // potion beside 1026 was not spoiled.
        EXPECT_EQ(run.Manager().enemyCards.size(), 1u) << row;
        EXPECT_TRUE(run.Manager().poisonCards.empty()) << row;
    }
}

TEST(EnemyKinds, AWarningHoldsOnlyForTheCellWhereItWasGiven) {
    Arena run;
    run.Set({"H 1003:9"});
    // Kept as a reference because the card moves to (1,1) when it follows the hero, and Enemy(2,
    // 1) would no longer find it.
    EnemyCards& skeleton = run.Enemy(2, 1);
    run.Pass();
    EXPECT_TRUE(skeleton.warningSign->IsShown());

    run.Play(1, 2);  // it follows, and warns anew
    EXPECT_EQ(skeleton.GetCell(), (Cell{1, 1}));
    EXPECT_EQ(run.Wounds(), 0);

    run.Hit(1, 1, 1);
    EXPECT_EQ(run.Wounds(), 2);
    EXPECT_TRUE(skeleton.skillSign->IsShown());

    skeleton.SetFrozen();
    run.Pass(2);
    run.Wait(1);
    EXPECT_FALSE(skeleton.warningSign->IsShown());
    run.Pass();  // thawed, it has to warn first
    EXPECT_TRUE(skeleton.warningSign->IsShown());
    EXPECT_EQ(run.Wounds(), 2);
}

TEST(EnemyKinds, AnArcherLosesItsAimWhenTheHeroChangesLines) {
    Arena run;
    run.Set({"H . 1017"});
    run.Pass();
    // The hero goes from the archer's row to its column without a turn passing. He is still in
    // line, but the aim was taken along the row, so the first update only aims again and the
    // second one shoots for 2.
    run.Hero().Object().SetPosition(Cards::GridToWorld(3, 3));
    run.Enemy(3, 1).UpdateTextAfter();
    EXPECT_EQ(run.Wounds(), 0);
    run.Enemy(3, 1).UpdateTextAfter();
    EXPECT_EQ(run.Wounds(), 2);
}

// The first of the two turns warns and the second steals. Kind 1010 takes up to 20 and gains a hit
// point if it got anything, so 7 coins leave 0 and 6 hit points, while an empty purse leaves it at
// 5. Kind 1037 takes 3 or nothing: a purse of 2 stays whole.
TEST(EnemyKinds, ThievesTakeCoinsAfterAWarning) {
    struct Case {
        std::string_view row;
        int purse, purseAfter, hpAfter;
    };
    const Case cases[] = {
        {"H 1009:9", 30, 25, 5}, {"H 1010:9", 30, 10, 6}, {"H 1010:9", 7, 0, 6},
        {"H 1010:9", 0, 0, 5},   {"H 1037:9", 3, 0, 5},   {"H 1037:9", 2, 2, 5},
    };
    Arena run;
    for (const Case& c : cases) {
        run.Set({c.row});
        run.Manager().ModifymoneyInLevel(c.purse);
        run.Enemy(2, 1).hp = 5;
        run.Pass(2);
        EXPECT_EQ(run.Manager().moneyInLevel, c.purseAfter) << c.row << " with " << c.purse;
        EXPECT_EQ(run.Hp(2, 1), c.hpAfter) << c.row << " with " << c.purse;
    }
}

// Both enemies start at 5, so the pair of results tells who was mended. With 1008 the second goes
// to 8, so it heals itself by 3; with 1012 the first goes to 7 although the healer is wounded too.
// The e9 beside 1043 ends at 9, the most it can hold.
TEST(EnemyKinds, HealersMendThemselvesOrTheFirstWoundedEnemy) {
    struct Case {
        std::string_view row;
        int first, second;
    };
    const Case cases[] = {
        {"H e20 1008:20", 5, 8}, {"H e20 1012:20", 7, 5}, {"H e20 1038:20", 5, 6},
        {"H e9 1043:20", 9, 5},  {"H e20 1044:20", 5, 6}, {"H e20 1046:20", 5, 7},
    };
    Arena run;
    for (const Case& c : cases) {
        run.Set({c.row});
        run.Enemy(2, 1).hp = run.Enemy(3, 1).hp = 5;
        run.Pass();
        EXPECT_EQ(run.Hp(2, 1), c.first) << c.row;
        EXPECT_EQ(run.Hp(3, 1), c.second) << c.row;
    }

    run.Set({"H e2 1011:9"});
    run.Enemy(3, 1).hp = 5;
    run.Hit(2, 1, 2);
    EXPECT_EQ(run.Hp(3, 1), 5) << "the heal goes to the slime that has just fallen";
}

TEST(EnemyKinds, GhostsDrainTheWeaponAndStingersPoison) {
    Arena run;
    run.Set({"H 1014", "1020"});
    run.Hero().SetArms(Property::Ice, AttackWay::Hammer, 4);
    // The numbers fit an idle first turn and a drain of two in each later one: 4, 4, 2, and then
    // nothing. The weapon keeps its element as long as some power is left, and at zero its attack
    // way becomes Null.
    run.Pass(2);
    EXPECT_EQ(run.Hero().attackPower, 2);
    EXPECT_EQ(run.Hero().property, Property::Ice);
    EXPECT_TRUE(run.Hero().isPoisoning);
    run.Pass();
    EXPECT_EQ(run.Hero().attackWay, AttackWay::Null);

    run.Set({"H 1039"});
    run.Hero().SetArms(Property::Null, AttackWay::Normal, 5);
    run.Pass(2);
    EXPECT_EQ(run.Hero().attackPower, 2);
}

TEST(EnemyKinds, SomeShrugOffStatuses) {
    struct Case {
        std::string_view row;
        bool poison, others;
    };
    Arena run;
    for (const Case& c : {Case{"H 1021", false, true},
                          {"H 1039", false, true},
                          {"H 1036", false, false},
                          {"H 1040", false, false},
                          {"H 1046", true, true}}) {
        run.Set({c.row});
        EnemyCards& enemy = run.Enemy(2, 1);
        // Each status is checked before the next is set, since a new status can replace the one
        // before it.
        enemy.SetPoison();
        EXPECT_EQ(enemy.isPoisoning, c.poison) << c.row;
        enemy.SetBurn();
        EXPECT_EQ(enemy.isBurning, c.others) << c.row;
        enemy.SetFrozen();
        EXPECT_EQ(enemy.isFreezing, c.others) << c.row;
    }
}

// Kind 1026 stands at (2,2) with a potion below it and another to its right; a single turn spoils
// the lower one and leaves the other. In the second layout two of them share one potion, and a
// count of 1 shows that it was not turned into poison twice.
TEST(EnemyKinds, ThePoisonousSkeletonSpoilsOnePotionATurnAndEachPotionOnce) {
    Arena run;
    run.Set({"H . . .", ". 1026 p .", ". p . ."});
    run.Pass();
    EXPECT_TRUE(run.At<PoisonCards>(2, 3));
    EXPECT_TRUE(run.At<BloodCards>(3, 2));

    run.Set({"H 1026 p 1026"});
    run.Pass();
    EXPECT_EQ(run.Manager().poisonCards.size(), 1u);
}

TEST(EnemyKinds, TheSealBirdSealsWhileFrozenAndForOneMoveAfterItsDeath) {
    Arena run;
    run.Set({"H 1027:3"});
    run.Enemy(2, 1).SetFrozen();
    run.Pass();
    EXPECT_TRUE(run.Hero().isSealing);
    run.Hit(2, 1, 3);
    EXPECT_TRUE(run.Manager().sealSign->IsShown());
    run.Pass();
    EXPECT_FALSE(run.Hero().isSealing);
    EXPECT_FALSE(run.Manager().sealSign->IsShown());
}

// The three deaths are a weapon's blow, bare hands and a blast. The key outranks what the kind
// leaves behind, so just one of stairs, bomb and tombstone may lie in the cell each time.
TEST(EnemyKinds, BombCarriersAndTheUndeadLeaveTheirCardHoweverTheyDie) {
    const std::function<void(Arena&)> deaths[] = {
        [](Arena& run) { run.Hit(2, 1, 9); },
        [](Arena& run) { run.Play(2, 1); },
        [](Arena& run) {
            run.Enemy(2, 1).BeHit_Boom(9);
            // A blast is no move of the hero, so nothing else runs the steps in which the dying
            // enemy gives way to its card.
            run.Step(2);
        },
    };
    Arena run;
    for (const auto& kill : deaths) {
        for (const bool withKey : {false, true}) {
            for (const bool bomb : {false, true}) {
                run.Set({bomb ? "H 1023:4" : "H 1028:4"});
                run.Enemy(2, 1).enemyWithKey = withKey;
                const int kills = run.Manager().dieEnemyCount;
                kill(run);
                EXPECT_EQ(run.At<StairsCards>(2, 1) != nullptr, withKey);
                EXPECT_EQ(run.At<BoomCard>(2, 1) != nullptr, !withKey && bomb);
                EXPECT_EQ(run.At<TombstoneCards>(2, 1) != nullptr, !withKey && !bomb);
                EXPECT_EQ(run.Manager().dieEnemyCount, kills + 1);
            }
        }
    }

    run.Set({"H 1025:9"});
    run.Enemy(2, 1).BeHit_Boom(5);
    EXPECT_EQ(run.Hp(2, 1), 9);
}

TEST(EnemyKinds, TheUndeadRaiseTheStairsOnlyOnceTheyHaveVanished) {
    Arena run;
    for (const bool undead : {false, true}) {
        run.Set({undead ? "H 1028:4" : "H 1023:4"});
        run.Enemy(2, 1).enemyWithKey = true;
        run.TapCell(2, 1);
        run.Wait(0.1f);
        // Looks while the death is still under way: the bomb carrier's stairs already stand, but
        // those of the undead must wait. The 4 wounds below are the price of killing 4 hit points
        // with bare hands.
        EXPECT_EQ(run.Manager().stairsCards.empty(), undead);
        ASSERT_TRUE(run.Settle());
        EXPECT_TRUE(run.At<StairsCards>(2, 1));
        EXPECT_EQ(run.Wounds(), 4);
    }
}

TEST(EnemyKinds, AGraveGivesItsOwnEnemyBackAfterFourTurnsWithoutFrost) {
    Arena run;
    run.Set({"H 1030:4"});
    run.Hit(2, 1, 4);
    run.Enemy(2, 1).SetFrozen();
    // Frost holds the count for two turns. The turn of the killing blow counts as the first of the
    // four, so the other three are the third, fourth and fifth turns passed here.
    run.Pass(4);
    EXPECT_EQ(run.Enemy(2, 1).id, Grave);
    run.Pass();
    EXPECT_EQ(run.Enemy(2, 1).id, ArmoredSlimeKnight);
    EXPECT_EQ(run.Manager().dieEnemyCount, 1);
}

// The bombs go off before the enemies take their turns, so a grave that a blast leaves counts at once.
TEST(EnemyKinds, AGraveLeftByABlastCountsInTheSameTurn) {
    Arena run;
    run.Set({"H . b 1028:4"});
    run.Pass(3);
    ASSERT_TRUE(run.At<TombstoneCards>(4, 1));
    // The blast's own turn has taken one off the four. Two more turns leave 1, still a grave, and
    // the one after brings the enemy back.
    EXPECT_EQ(run.At<TombstoneCards>(4, 1)->resurrectTime, 3);
    run.Pass(2);
    EXPECT_EQ(run.Enemy(4, 1).id, Grave);
    run.Pass();
    EXPECT_EQ(run.Enemy(4, 1).id, SlimeSpider);
    EXPECT_EQ(run.Hp(4, 1), 6) << "it rolls its hit points anew";
}

// Evolving takes two turns as the last enemy and triples the hit points: 6 becomes 18 once the
// other enemy is gone, though three turns beside it changed nothing.
TEST(EnemyKinds, TheLastEnemyEvolvesOnce) {
    Arena run;
    run.Set({"H 1031:6 . e1"});
    run.Pass(3);
    EXPECT_EQ(run.Hp(2, 1), 6);
    run.Enemy(4, 1).BeHit_Other(1);
    run.Pass(2);
    EXPECT_EQ(run.Hp(2, 1), 18);
    EXPECT_EQ(run.Wounds(), 0);
    run.Pass();
    EXPECT_EQ(run.Wounds(), 4);

    run.Set({"H 1044:60"});
    run.Enemy(2, 1).hp = 28;
    run.Pass(2);
    // Kind 1044 heals itself by 1 in both turns before it triples: 28, 29, 30, then 90. The next
    // turn's heal gives 91, and its blow has doubled from 5 to 10, which takes the wounds from 5
    // to 15.
    EXPECT_EQ(run.Hp(2, 1), 90);
    EXPECT_EQ(run.Enemy(2, 1).maxHP, 180);
    EXPECT_EQ(run.Wounds(), 5);
    run.Pass();
    EXPECT_EQ(run.Wounds(), 15);
    EXPECT_EQ(run.Hp(2, 1), 91);

    // Frozen turns count towards the two: both change in the turn in which they thaw.
    for (const char* row : {"H . 1031:6", "H . 1044:60"}) {
        run.Set({row});
        EnemyCards& enemy = run.Enemy(3, 1);
        const int maxHp = enemy.maxHP;
        enemy.SetFrozen();
        run.Pass(2);
        EXPECT_EQ(enemy.maxHP, maxHp) << row;
        run.Pass();
        EXPECT_EQ(enemy.maxHP, 3 * maxHp) << row;
    }
}

// A blow of 11 takes 20 down to 9, but the armour of 1042 lets just 5 of it through. Ice counts
// for the very blow that brings it: the full 11 lands and nothing strikes back.
TEST(EnemyKinds, SpikesAndArmourAnswerAWeaponUnlessItFreezesThem) {
    struct Case {
        std::string_view row;
        Property element;
        int hpAfter, wounds;
    };
    Arena run;
    for (const Case& c : {Case{"H 1033:20", Property::Null, 9, 2},
                          {"H 1033:20", Property::Ice, 9, 0},
                          {"H 1042:20", Property::Null, 15, 3},
                          {"H 1042:20", Property::Ice, 9, 0}}) {
        run.Set({c.row});
        run.Hit(2, 1, 11, AttackWay::Normal, c.element);
        EXPECT_EQ(run.Hp(2, 1), c.hpAfter) << c.row;
        EXPECT_EQ(run.Wounds(), c.wounds) << c.row;
    }
}

TEST(Bosses, TheReaperDodgesButTheWeaponIsSpentAndTheTurnEnds) {
    Arena run;
    run.Set({"H 1041:45"});
    run.random.Rig(0, 1, 1);
    run.Hit(2, 1, 10);
    EXPECT_EQ(run.Hp(2, 1), 45);
    EXPECT_EQ(run.Hero().attackPower, 0);
    EXPECT_TRUE(run.Enemy(2, 1).warningSign->IsShown());

    // Rigged draws are used up in order, 0 letting a hit in and 1 dodging it. The blast takes 45
    // to 40, and the 7 that follows misses.
    run.random.Rig(0, 1, 0);
    run.random.Rig(0, 1, 1);
    run.Enemy(2, 1).BeHit_Boom(5);
    run.Enemy(2, 1).BeHit_Other(7);
    EXPECT_EQ(run.Hp(2, 1), 40);
}

TEST(Bosses, TheSkeletonKingSummonsEveryThirdTurnOrWhenThereIsRoom) {
    Arena run;
    run.Set({"H c c 1043", "c c c c", "c c c c", "c c c ."});
    run.Pass(2);
    EXPECT_TRUE(run.At<BlankCards>(4, 4));
    run.Pass();
    EXPECT_EQ(run.Enemy(4, 4).id, TombSkeleton);

    // The board is full after the first summons, so the one due in the sixth turn finds no room.
    // It stays owed: a cell freed after the seventh turn is filled in the eighth, without waiting
    // for the ninth.
    run.Pass(4);
    run.At(1, 4)->DieAnim();
    run.Pass();
    EXPECT_EQ(run.Enemy(1, 4).id, TombSkeleton);
}

TEST(Bosses, TheDragonsBlastRemovesEnemiesWithoutAnyoneActingTwice) {
    Arena run;
    run.Set({"1046 e1 . .", "e1 1045 e1 .", ". e1 . .", ". . . H"});
    run.Pass(3);
    EXPECT_EQ(run.Manager().enemyCards.size(), 2u);
    // Kind 1046 reaches the hero from across the board for 2 a turn, so three turns make 6. Acting
    // twice when the blast takes its neighbours off the list would give 8, and being skipped would
    // give 4.
    EXPECT_EQ(run.Wounds(), 6);
}

TEST(Bosses, TheDragonCountsDownInSightAndNotWhileFrozen) {
    Arena run;
    run.Set({"H 1045"});
    // Takes a fifth off the blast, so the hero loses 12 and not 15.
    run.Hero().ignoreBoom = 20;
    auto& dragon = dynamic_cast<BossLv10&>(run.Enemy(2, 1));
    dragon.SetFrozen();
    std::vector<std::array<int, 3>> turns;  // the marks shown, the warning, the hero's wounds
    for (int turn = 0; turn < 6; ++turn) {
        run.Pass();
        const int marks = dragon.time1->IsShown() + dragon.time2->IsShown() + dragon.time3->IsShown();
        turns.push_back({marks, dragon.warningSign->IsShown(), run.Wounds()});
    }
    // Two frozen turns leave all three marks standing. Then they count down to 2 and to 1 with the
    // warning, and the blast in the fifth turn sets them back to 3.
    EXPECT_EQ(turns, (std::vector<std::array<int, 3>>{
                         {3, 0, 0}, {3, 0, 0}, {2, 0, 0}, {1, 1, 0}, {3, 0, 12}, {2, 0, 12}}));
}

TEST(TutorialEnemy, LeavesTheStairsExactlyWhenItIsMeantTo) {
    Arena run;
    run.Manager().tutorialString = {"Next"};
    // The rate works against the flag both times: 105 would make a key certain where none is
    // wanted, and 1 would rule it out where the template asks for one.
    run.Manager().insKeyEnemyRate = 105;
    for (const bool withKey : {false, true}) {
        run.Set({"H"});
        run.Put(2, 1, TutorialEnemyTemplate(withKey));
        run.Hit(2, 1, 1);
        EXPECT_EQ(run.At<StairsCards>(2, 1) != nullptr, withKey);
        run.Manager().insKeyEnemyRate = 1;
    }
    EXPECT_EQ(run.Manager().tutorialText->GetText(), "Next");
}

}  // namespace
