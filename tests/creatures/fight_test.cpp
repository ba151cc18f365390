/*
 * Covers what the hero's blows do, what dead enemies leave, how statuses run their course, and how
 * enemies are rolled and drawn for each stage. The fights set a board through Arena, strike once
 * or twice and compare hit points, often through EnemyHps, whose order is by column and not by
 * row. Where chance decides, the draw is rigged beforehand by its range and value, so it has to be
 * set before the step that rolls. The last tests read the pools of EnemyManager directly and need
 * an Arena just to have the managers in place.
 */
#include <set>

#include "board/cards/boom_card.h"
#include "board/enemy_manager.h"
#include "creatures/arena.h"
#include "creatures/hero/hero_manager.h"
#include "progression/relics/relics_manager.h"

namespace {

using Kind = GameManager::Hero;

// Hit points of the enemies, column by column.
std::vector<int> EnemyHps() {
    std::vector<int> hps;
    for (const EnemyCards* enemy : GameManager::GetAllEnemy()) {
        hps.push_back(enemy->hp);
    }
    return hps;
}

TEST(Fight, AWeaponWearsDownByTheEnemysHitPoints) {
    struct Case {
        int power, powerAfter;
        bool kills;
    };
    Arena run;
    run.Hero().recoverArms = 1;
    // A blow of 3 is used up on 4 hit points without killing. With 10, the kill costs 4 and
    // recoverArms gives 1 back, which leaves 7; a weapon worn down to exactly 0 gets nothing back.
    for (const Case& c : {Case{3, 0, false}, {4, 0, true}, {10, 7, true}}) {
        run.Set({"H e4"});
        run.Hit(2, 1, c.power);
        EXPECT_EQ(run.Hero().apText->GetText(), std::to_string(c.powerAfter));
        EXPECT_EQ(run.Manager().enemyCards.empty(), c.kills) << c.power;
        EXPECT_EQ(run.Hero().GetCell(), (Cell{1, 1}));
        EXPECT_EQ(run.Wounds(), 0);
    }
}

// In the crowd the hit points stand for the cells (1,1), (2,2), (3,1), (3,2) and (4,1), with the
// target third. Normal reaches the hero's other neighbours, the spear the cell behind him, the
// hammer the target's neighbours, and the staff everyone. A Remote shot passes on what the target
// really lost: a power of 8 against 3 hit points costs the two behind it 3 each.
TEST(Fight, EachWeaponKindSplashesItsOwnCells) {
    struct Case {
        AttackWay way;
        int power;
        Rows rows;
        Cell target;
        std::vector<int> hps;
    };
    const Rows crowd{"e9 H e9 e9", ". e9 e9 ."};
    const Case cases[] = {
        {AttackWay::Normal, 4, crowd, {3, 1}, {7, 7, 5, 9, 9}},
        {AttackWay::Magic, 4, crowd, {3, 1}, {8, 8, 5, 8, 8}},
        {AttackWay::DoubleheadSpear, 4, crowd, {3, 1}, {5, 9, 5, 9, 9}},
        {AttackWay::Hammer, 4, crowd, {3, 1}, {9, 9, 5, 7, 7}},
        {AttackWay::Hammer, 5, crowd, {3, 1}, {9, 9, 4, 4, 4}},
        {AttackWay::Remote, 4, crowd, {3, 1}, {9, 9, 5, 9, 5}},
        {AttackWay::Remote, 8, {"e9", "e9", "e3", "H"}, {1, 3}, {6, 6}},
    };
    Arena run;
    run.Hero().skill3Level = 2;
    for (const Case& c : cases) {
        run.Set(c.rows);
        run.Hit(c.target.x, c.target.y, c.power, c.way);
        EXPECT_EQ(EnemyHps(), c.hps) << HeroCard::WeaponTrigger(c.way, Property::Null) << c.power;
        EXPECT_EQ(run.Wounds(), 0);
    }
}

TEST(Fight, OnlyAStaffSplashesItsElementOnABoss) {
    Arena run;
    for (const AttackWay way : {AttackWay::Remote, AttackWay::Magic}) {
        run.Set({"H e9 1042 e9"});
        run.Hit(2, 1, 2, way, Property::Ice);
        EXPECT_TRUE(run.Enemy(2, 1).isFreezing);
        // The boss is the neighbour here, not the target. The Remote shot still freezes the enemy
        // beyond it, so it is the boss that is passed over, not the line that ends.
        EXPECT_EQ(run.Enemy(3, 1).isFreezing, way == AttackWay::Magic);
        EXPECT_TRUE(run.Enemy(4, 1).isFreezing);
    }
}

TEST(Fight, TheAssassinStabsDeeperFromAbove) {
    Arena run({.hero = Kind::Assassin});
    run.Set({"H e5", "e5"});
    run.Hero().skill3Level = 3;
    run.Hero().hp = 10;
    run.Hit(2, 1, 4);
    EXPECT_EQ(EnemyHps(), (std::vector{5, 1}));
    // The hero stands right above this enemy, so skill3Level adds its 3 to the power of 4. The 7
    // kills 5 hit points and leaves a power of 2, whereas the same 4 struck sideways left its
    // target at 1.
    run.Hit(1, 2, 4);
    EXPECT_EQ(EnemyHps(), (std::vector{1}));
    EXPECT_EQ(run.Hero().attackPower, 2);
    EXPECT_EQ(run.Hero().hp, 11);
}

// Killing 6 hit points costs 6, less the 2 of cureWithoutArms. The hero steps into the freed cell,
// so no coin is dropped there; stairs need the cell for themselves and keep him out.
TEST(Fight, BareHandsPayInHitPointsAndTakeTheCellUnlessItHoldsTheStairs) {
    Arena run;
    run.Hero().cureWithoutArms = 2;
    for (const bool withKey : {false, true}) {
        run.Set({"H e6"});
        run.Enemy(2, 1).enemyWithKey = withKey;
        run.Play(2, 1);
        EXPECT_EQ(run.Wounds(), 4);
        EXPECT_TRUE(withKey ? run.At<StairsCards>(2, 1) != nullptr : run.At<HeroCard>(2, 1) != nullptr);
        EXPECT_TRUE(run.Manager().coinCards.empty());
    }
}

TEST(Fight, TheTurnEndsEvenIfSomethingElseKillsTheFlinchingEnemy) {
    Arena run;
    run.Set({"H e5"});
    run.Hero().SetArms(Property::Null, AttackWay::Normal, 1);
    // Only starts the blow and does not wait for it. The blasts then kill the enemy in the middle
    // of its flinch, and the second one must not count the same death again.
    run.TapCell(2, 1);
    EnemyCards& slime = run.Enemy(2, 1);
    slime.BeHit_Boom(9);
    slime.BeHit_Boom(9);
    EXPECT_TRUE(run.Settle());
    EXPECT_EQ(BoardFault(), "");
    EXPECT_EQ(run.Manager().dieEnemyCount, 1);
}

TEST(Loot, DependsOnTheDrawAndOnBeingAnElite) {
    struct Case {
        bool elite;
        int draw, cardId;
    };
    constexpr int kPath = 2021, kPotion = 2022, kCoin = 2026;
    Arena run;
    // Draws of 7 and 8 lie on either side of the border. An ordinary enemy leaves a coin up to it
    // and a path beyond; an elite leaves a potion and then a coin.
    for (const Case& c : {Case{false, 7, kCoin}, {false, 8, kPath}, {true, 7, kPotion}, {true, 8, kCoin}}) {
        run.Set({"H e1 >"});
        run.Enemy(2, 1).isEliteEnemy = c.elite;
        run.Enemy(2, 1).enemyWithKey = true;  // of no use, since stairs stand already
        run.random.Rig(1, 10, c.draw);
        run.Hit(2, 1, 1);
        EXPECT_EQ(run.At(2, 1)->id, c.cardId) << c.elite << c.draw;
    }
}

// A blast that kills ends nobody's move, so the enemy leaves its loot without another world's turn.
TEST(Loot, OfABlastsVictimComesWithoutAWorldsTurnOfItsOwn) {
    constexpr int kPotion = 2022, kCoin = 2026;
    Arena run;
    for (const int draw : {7, 8}) {
        run.Set({"H . e3", ". . . b"});
        const BoomCard& bomb = *run.At<BoomCard>(4, 2);
        const int fuse = bomb.cd;
        EnemyCards& elite = run.Enemy(3, 1);
        elite.isEliteEnemy = true;
        run.random.Rig(1, 10, draw);
        elite.BeHit_Boom(5);
        // A blast of 5 on 3 hit points would go to -2, but the text stops at 0.
        EXPECT_EQ(elite.hpText->GetText(), "0");
        run.Step(3);
        EXPECT_EQ(run.At(3, 1)->id, draw <= 7 ? kPotion : kCoin) << draw;
        // A world's turn would have burnt the fuse down by now, so an unchanged cd shows that none
        // took place.
        EXPECT_EQ(bomb.cd, fuse);
        EXPECT_EQ(BoardFault(), "");
    }
}

TEST(Statuses, PoisonGnawsDownToOneHitPointUntilAHealCuresIt) {
    Arena run;
    run.Set({"H . e6"});
    EnemyCards& slime = run.Enemy(3, 1);
    slime.SetPoison();
    // The slime is at its full 6, so there is nothing to heal and the poison stays: the next turn
    // still takes it to 5.
    slime.AddHP(1);
    run.Pass();
    EXPECT_EQ(slime.hp, 5);

    // At one hit point a turn, three turns would only go from 5 to 2. The stronger poison would
    // pass zero, which shows that it stops at 1.
    RelicsManager::instance->poisonUp = true;
    run.Hero().poisonUp = 3;
    run.Pass(3);
    EXPECT_EQ(slime.hp, 1);
    slime.AddHP(9);
    run.Pass();
    EXPECT_EQ(slime.hp, 6);
}

TEST(Statuses, ABurnStrikesInTheThirdTurnUnlessAnotherStatusReplacesIt) {
    Arena run({.hero = Kind::Fire});
    run.Set({"H . e9 e9"});
    FiHManager::instance->skill4State = 1;
    run.Hero().skill3Level = 2;
    run.Hero().fireUp = 1;
    run.Hero().hp = 10;
    run.Enemy(3, 1).SetBurn();
    run.Enemy(4, 1).SetBurn();
    run.Pass(2);
    EXPECT_EQ(EnemyHps(), (std::vector{9, 9}));
    // Frost drives the burn out one turn before it would strike, so this enemy keeps its 9 while
    // the other drops to 3.
    run.Enemy(4, 1).SetFrozen();
    run.Pass(3);
    EXPECT_EQ(EnemyHps(), (std::vector{3, 9}));
    EXPECT_EQ(run.Hero().hp, 11);
    EXPECT_FALSE(run.Enemy(4, 1).isFreezing);
}

// A key needs a draw strictly below the rate: 20 against 21 gives one, 16 against 16 does not.
// That is why a rate of 1 cannot give a key by chance. The crab on stage 32 and the DemonKing on
// stage 40 carry it at that rate all the same, but a crab on stage 33 is a mere guard with fewer
// hit points and no key.
TEST(EnemyRolls, OneDrawDecidesTheKeyAndTheElite) {
    struct Case {
        int level, cardId, keyRate, draw;
        bool key, elite;
        int lowestHp, highestHp;
    };
    using namespace EnemyId;
    const Case cases[] = {
        {5, PirateSkeleton, 1, 1, false, true, 15, 17},
        {5, PirateSkeleton, 21, 20, true, false, 9, 12},
        {5, PirateSkeleton, 16, 16, false, false, 9, 12},
        {1, ChestMonster, 16, 15, true, true, 5, 6},
        {32, Crab, 1, 1, true, false, 25, 30},
        {33, Crab, 1, 1, false, false, 10, 13},
        {40, DemonKing, 1, 50, true, false, 75, 80},
        {99, Slime, 1, 50, false, false, 11, 16},
        {99, Slime, 1, 1, false, true, 15, 15},
    };
    Arena run;
    GameManager& game = run.Manager();
    game.floor = 30;
    const auto spawn = [&](int cardId, int draw, Cell cell) -> EnemyCards& {
        run.At(cell.x, cell.y)->RemoveCard();
        // The roll is made in the steps after SpawnEnemy, so the draw must be rigged by then, and
        // the fields can be read only after Step.
        run.random.Rig(1, 100, draw);
        EnemyCards& enemy = game.SpawnEnemy(EnemyTemplate(cardId), Cards::GridToWorld(cell));
        run.Step(2);
        return enemy;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "card " << c.cardId << " on stage " << c.level);
        run.Set({"H"});
        game.level = c.level;
        game.insKeyEnemyRate = c.keyRate;
        const EnemyCards& enemy = spawn(c.cardId, c.draw, {3, 3});
        EXPECT_EQ(enemy.enemyWithKey, c.key);
        EXPECT_EQ(enemy.EliteSign && enemy.EliteSign->IsShown(), c.elite);
        EXPECT_GE(enemy.hp, c.lowestHp);
        EXPECT_LE(enemy.hp, c.highestHp);
    }

    game.level = 4;
    game.insKeyEnemyRate = 105;
    spawn(Crab, 50, {4, 4});
    EXPECT_FALSE(spawn(Slime, 50, {4, 3}).enemyWithKey) << "the boss keeps the key to itself";
}

TEST(EnemyRolls, KillsMakeTheKeyCertainByTheFifteenth) {
    Arena run;
    run.Set({"H e1"});
    for (int kills = 1; kills <= 16; ++kills) {
        run.Enemy(2, 1).AddKeyEnemyRate();
        // The rate climbs by 5 a kill, from 6 to 71 after fourteen, and then jumps to 105, above
        // the highest draw of 100. A sixteenth kill adds nothing.
        EXPECT_EQ(run.Manager().insKeyEnemyRate, kills < 15 ? 1 + 5 * kills : 105);
    }
}

TEST(EnemyRolls, AnUnknownCardIdIsReportedAndRollsNothing) {
    Arena run;
    run.Set({"H"});
    run.At(2, 1)->RemoveCard();
    run.random.Rig(1, 100, 1);
    EnemyCards& stranger =
        run.Manager().SpawnEnemy(EnemyTemplate(EnemyId::Slime), Cards::GridToWorld(Cell{2, 1}));
    // Changed between spawning and the first step, because the id is looked up only when the enemy
    // rolls. The draw of 1 and the rate of 105 would otherwise make it an elite with a key.
    stranger.id = 4242;
    run.Manager().insKeyEnemyRate = 105;
    run.Step(2);
    EXPECT_EQ(run.log.errors.size(), 1u);
    // The one error is expected; left in the log, it would fail the check in Arena's destructor.
    run.log.errors.clear();
    EXPECT_EQ(stranger.hp, 0);
    EXPECT_EQ(stranger.maxHP, 0);
    EXPECT_FALSE(stranger.enemyWithKey);
    EXPECT_FALSE(stranger.isEliteEnemy);
    run.Hit(2, 1, 1);
    EXPECT_TRUE(run.Manager().enemyCards.empty());
}

// Reach tells how many entries of a stage's pool a floor can draw from. On stage 99 it grows from
// 10 on floor 10 to 17 on floor 11 and 42 on floor 100, and floor 101 starts over at 1.
TEST(StagePools, DeeperFloorsReachMoreEnemies) {
    struct Case {
        int level, floor, reach;
    };
    const Case cases[] = {{1, 3, 1},  {3, 1, 2},   {8, 1, 3},    {10, 2, 1},   {10, 3, 2},    {13, 3, 2},
                          {19, 4, 3}, {21, 5, 2},  {27, 6, 3},   {29, 3, 1},   {35, 8, 3},    {37, 4, 1},
                          {37, 9, 2}, {39, 10, 3}, {99, 10, 10}, {99, 11, 17}, {99, 100, 42}, {99, 101, 1}};
    Arena run;
    for (const Case& c : cases) {
        EXPECT_EQ(EnemyManager::instance->pools.at(c.level)->Reach(c.floor), c.reach)
            << c.level << "/" << c.floor;
    }
}

TEST(StagePools, HoldJustWhatCanBeDrawnAndLeaveNobodyOut) {
    Arena run;
    const EnemyManager& manager = *EnemyManager::instance;
    ASSERT_EQ(manager.pools.size(), 42u);
    EXPECT_FALSE(manager.InsEnemy(41, 1));

    constexpr int kFirstGuardedStage = 33;
    std::set<std::string> bosses;
    for (const Template& boss : GameManager::instance->bossCards) {
        bosses.insert(boss.name);
    }
    EXPECT_EQ(manager.pools.at(1)->enemyGroup.front().name, "slime");

    std::set<std::string> inStages, inEndless;
    for (const auto& [level, pool] : manager.pools) {
        // Floor 100 has to reach the whole pool, so an entry added without a floor that draws it
        // fails here.
        EXPECT_EQ(std::ssize(pool->enemyGroup), pool->Reach(100)) << level;
        for (const Template& enemy : pool->enemyGroup) {
            (level == GameManager::kEndlessLevel ? inEndless : inStages).insert(enemy.name);
            // Beaten bosses stand guard in the castle, and nowhere before it.
            EXPECT_FALSE(level < kFirstGuardedStage && bosses.contains(enemy.name))
                << level << " " << enemy.name;
        }
    }
    // The endless pool must hold the same 42 names as the other stages together, so a new enemy
    // has to be entered on both sides and this number raised.
    EXPECT_EQ(inStages.size(), 42u);
    EXPECT_EQ(inStages, inEndless);
    EXPECT_FALSE(inStages.contains("grave") || inStages.contains("chest_monster"));
}

}  // namespace
