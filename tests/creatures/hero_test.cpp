/*
 * Checks the hero's hit points, weapons, status effects, cooldowns and moves on a small board,
 * then the two active skills of five kinds of hero. The first test goes through a real game start;
 * the others build an Arena, lay out cells with Set and change hero fields directly. They then
 * trigger an action and let time run before reading the outcome, since much of it arrives through
 * turns and animations. Step, Wait, Pass and Settle advance the run in different ways, so swapping
 * them changes what an expectation sees. Cells are addressed by column, then row, counted from one
 * at the top left.
 */
#include <algorithm>

#include "content/cards/card_id.h"
#include "creatures/arena.h"
#include "creatures/hero/hero_manager.h"
#include "engine/ui/image.h"
#include "play/journey.h"
#include "progression/relics/relics.h"

namespace {

using Kind = GameManager::Hero;

// Readies the skill and uses it. True when that has spent it.
bool Cast(Arena& run, int skill) {
    HeroCard& hero = run.Hero();
    // A reference, because the return value must read what the skill itself left in the counter.
    int& counter = skill == 1 ? hero.skillCD : hero.secondSkillCD;
    counter = skill == 1 ? hero.skillCD_Set : hero.skill2CD_Set;
    skill == 1 ? run.Manager().UseSkill() : run.Manager().UseSecondSkill();
    // These hold for a refused skill too: it still starts a move that has to settle, and only the
    // counter tells whether the skill was spent.
    EXPECT_TRUE(run.Manager().ismoving);
    EXPECT_TRUE(run.Settle());
    EXPECT_EQ(BoardFault(), "");
    return counter == 0;
}

TEST(Hero, EachKindStartsFromItsOwnProgress) {
    struct Case {
        Kind kind;
        // Bound by reference because the table is built before any game exists; the pointer is
        // read inside the loop, after ReachHome.
        const Ref<HeroManager>& progress;
        int hp, firstCooldown;
    };
    const Case cases[] = {
        {Kind::Warrior, WaHManager::instance, 22, 10}, {Kind::Assassin, AsHManager::instance, 17, 17},
        {Kind::Fire, FiHManager::instance, 17, 17},    {Kind::Pharmacist, PhHManager::instance, 17, 10},
        {Kind::Fate, FaHManager::instance, 20, 15},
    };
    for (const Case& c : cases) {
        Game game;
        ReachHome(game);
        // Progress has to be set before StartRun, which carries it into the new hero.
        c.progress->skill1Level = 4;
        c.progress->skill2Level = 7;
        c.progress->skill4State = 1;
        StartRun(game, {.hero = c.kind});
        const GameManager& manager = *GameManager::instance;
        EXPECT_EQ(manager.hero, c.kind);
        EXPECT_EQ(HeroCard::instance->hpText->GetText(), fmt::format("{0}/{0}", c.hp));
        EXPECT_EQ(manager.skillCDText->GetText(), fmt::format("0/{}", c.firstCooldown));
        EXPECT_EQ(manager.secondSkillCDText->GetText(), "0/14");
    }
}

TEST(Hero, BlastsAreReducedAndHealsAreCapped) {
    Arena run;
    // A blast of 10 is cut by ignoreBoom percent: 10 leaves 9, 25 leaves 7.5, which counts as 8,
    // and 150 leaves zero instead of turning into a heal.
    for (const auto& [percent, wounds] : {std::pair{150, 0}, {10, 9}, {25, 8}}) {
        run.Set({"H"});
        run.Hero().ignoreBoom = percent;
        run.Hero().BeHit_Boom(10);
        EXPECT_EQ(run.Wounds(), wounds) << percent;
    }
    // The last round left 8 wounds, so only 8 of the 20 points are applied and shown.
    run.Hero().AddHp(20);
    run.Step(5);
    EXPECT_EQ(run.Wounds(), 0);
    EXPECT_TRUE(run.Shows("+8"));
}

TEST(Hero, TheFeatherUndoesOneDeathAndNothingHealsTheFallen) {
    Arena run;
    run.Set({"H e99", "e99"});
    Relics& feather = Relics::Numbered(R_Revival);
    feather.level = 2;
    run.Hero().revival = true;
    run.Hero().BeHit_Attack(99);
    // At level 2 the hero comes back with twice the relic's base percentage of full health.
    EXPECT_EQ(run.Hero().hp, Arena::kFullHp * feather.basePower * 2 / 100);
    EXPECT_FALSE(run.Manager().ismoving);

    // The feather is used up, so this second fight is fatal. The cure for fighting unarmed must
    // not lift the hero off zero afterwards, and Settle reports the death by returning false.
    run.Hero().cureWithoutArms = 3;
    run.TapCell(2, 1);
    EXPECT_FALSE(run.Settle());
    EXPECT_EQ(run.Hero().hp, 0);
}

TEST(Hero, HoldsEveryWeaponUntilItBreaks) {
    Arena run;
    run.Set({"H"});
    HeroCard& hero = run.Hero();
    for (const AttackWay way : kWeaponKinds) {
        for (const Property element : kWeaponElements) {
            // The weapon in hand is replaced without being broken first, so the loop also covers
            // the change from each sprite to the next.
            hero.SetArms(element, way, 3);
            hero.SwingWeapon();
            run.Wait(0.5f);
            EXPECT_EQ(hero.armsPoint->Get<Image>().sprite, WeaponSprite(way, element));
            EXPECT_EQ(hero.armsPoint->opacity, 1);
        }
    }
    hero.ArmsBroken();
    run.Wait(0.3f);
    // The held sprite fades out while a separate object named ArmsFly appears.
    EXPECT_EQ(hero.armsPoint->opacity, 0);
    EXPECT_TRUE(run.Find("ArmsFly"));
}

TEST(Hero, PoisonSparesTheLastHitPointAndMayFeedTheWeapon) {
    Arena run;
    run.Set({"H"});
    HeroCard& hero = run.Hero();
    hero.hp = 3;
    hero.poisonAddPower = 2;
    hero.SetArms(Property::Null, AttackWay::Normal, 2);
    hero.SetPoison();
    // Four turns pass but only two points are lost, 3 to 1. The power grows only for those two: 2
    // + 2 * 2 = 6.
    run.Pass(4);
    EXPECT_EQ(hero.hp, 1);
    EXPECT_EQ(hero.attackPower, 6);
}

TEST(Hero, AWeakeningsCountdownDoesNotWriteOverTheNextWeapon) {
    Arena run;
    run.Set({"H"});
    HeroCard& hero = run.Hero();
    hero.SetArms(Property::Null, AttackWay::Normal, 12);
    // This countdown heads for 12 - 9 = 3. The next weapon arrives after one turn, and the two
    // seconds that follow would give a leftover countdown time to write over the 20.
    hero.WeakAttackPower(9);
    run.Pass();
    hero.SetArms(Property::Null, AttackWay::Remote, 20);
    run.Wait(2);
    EXPECT_EQ(hero.apText->GetText(), "20");
    EXPECT_TRUE(hero.sword->IsShown());
}

// The label counts down from the old power to what is left; a weakening as large as the weapon breaks it.
TEST(Hero, AWeakeningCountsTheLabelDownOrBreaksTheWeapon) {
    Arena run;
    run.Set({"H"});
    HeroCard& hero = run.Hero();
    hero.SetArms(Property::Fire, AttackWay::Remote, 5);
    hero.WeakAttackPower(2);
    hero.UpdateTextAfter();
    run.Step();
    // The refresh writes the final 3 at once. The countdown then runs over it, from 5 through 4
    // and back to 3, so the label differs from attackPower for a moment.
    EXPECT_EQ(hero.apText->GetText(), "3");
    EXPECT_EQ(hero.GetAttackWay(), AttackWay::Remote);
    EXPECT_EQ(hero.GetProperty(), Property::Fire);
    EXPECT_TRUE(hero.atkDown->IsShown());
    run.Wait(0.1f);
    EXPECT_EQ(hero.apText->GetText(), "4");
    run.Wait(0.1f);
    EXPECT_EQ(hero.apText->GetText(), "3");
    EXPECT_EQ(hero.attackPower, 3);

    // A weakening equal to the power of 3 and one beyond it must end alike: the label stops at 0,
    // not at -4, and both the way and the element are cleared.
    for (const int weakening : {3, 7}) {
        hero.SetArms(Property::Fire, AttackWay::Remote, 3);
        run.Wait(1);
        hero.WeakAttackPower(weakening);
        hero.UpdateTextAfter();
        run.Step();
        EXPECT_EQ(hero.apText->GetText(), "0") << weakening;
        EXPECT_EQ(hero.GetAttackWay(), AttackWay::Null);
        EXPECT_EQ(hero.GetProperty(), Property::Null);
        // The sword image is gone only briefly after the break, so the timing matters: hidden at
        // about 0.55 seconds, shown again 0.1 later.
        run.Wait(0.55f);
        EXPECT_FALSE(hero.sword->IsShown());
        run.Wait(0.1f);
        EXPECT_TRUE(hero.sword->IsShown());
    }

    // If this weakening were kept for later, the next weapon would drop to 6 - 4 = 2.
    hero.WeakAttackPower(4);
    hero.UpdateTextAfter();
    hero.SetArms(Property::Null, AttackWay::Normal, 6);
    run.Pass();
    EXPECT_EQ(hero.attackPower, 6) << "a weakening of bare hands is dropped";
}

// Each burn heals at once, and the turn shows what they gave back as one number.
TEST(Hero, HealingBurnsAreShownAsOneGainAtTheEndOfTheTurn) {
    Arena run({.hero = Kind::Fire});
    run.Set({"H . e20 e20"});
    FiHManager::instance->skill4State = 1;
    // Leaves room for the heals, which stop at full health.
    run.Hero().hp = 10;
    run.Enemy(3, 1).SetBurn();
    run.Enemy(4, 1).SetBurn();
    run.Pass(2);
    run.Manager().UpdateAfter();
    run.Step(3);
    EXPECT_EQ(run.Hero().hp, 12);
    // The hit points went from 10 to 12, but the gain must appear as a single +2 and never as
    // separate +1 labels.
    const std::vector<std::string> texts = run.Texts();
    EXPECT_EQ(std::ranges::count(texts, "+2"), 1);
    EXPECT_EQ(std::ranges::count(texts, "+1"), 0);
}

TEST(Hero, ASkillFlashesOnceWhenItBecomesReady) {
    Arena run;
    run.Set({"H"});
    run.Pass(9);
    // The counter is still full at the second refresh, so no new flash may start. The wait lets
    // the first one end; otherwise it could be mistaken for a second.
    for (const bool flashes : {true, false}) {
        run.Hero().UpdateTextAfter();
        EXPECT_EQ(run.Manager().skillToWhite->IsShown(), flashes);
        EXPECT_EQ(run.Manager().skillCDText->GetText(), "10/10");
        run.Wait(0.5f);
    }
}

TEST(Hero, MovesByKeysAndTheFirstEnemyThatIsNotFrozenFollows) {
    Arena run;
    run.Set({". e9 . .", "e9 H . ."});
    // Both enemies touch the hero's cell. The frozen one is passed over, and the one on the left
    // enters the cell that the hero leaves.
    EnemyCards& frozen = run.Enemy(2, 1);
    EnemyCards& follower = run.Enemy(1, 2);
    frozen.SetFrozen();
    run.Key(KeyCode::D);
    run.Key(KeyCode::S);  // dropped, since the move is under way
    ASSERT_TRUE(run.Settle());
    EXPECT_EQ(run.Hero().GetCell(), (Cell{3, 2}));
    EXPECT_EQ(follower.GetCell(), (Cell{2, 2}));
    EXPECT_EQ(frozen.GetCell(), (Cell{2, 1}));
    EXPECT_EQ(BoardFault(), "");

    // From the top row W points off the board, so no move begins.
    run.Set({"H"});
    run.Key(KeyCode::W);
    EXPECT_FALSE(run.Manager().ismoving);
}

TEST(Skills, Warrior) {
    Arena run;
    run.Set({"H"});
    run.Hero().skillLevel = 4;
    run.Hero().SetArms(Property::Ice, AttackWay::Remote, 9);
    EXPECT_TRUE(Cast(run, 1));
    // The forged weapon replaces the held one even when it is weaker: 9 drops to 5, and the remote
    // way becomes Normal.
    EXPECT_EQ(run.Hero().attackPower, 5);
    EXPECT_EQ(run.Hero().attackWay, AttackWay::Normal);
    EXPECT_TRUE(run.Shows("A skill：Forge"));

    // Without wounds there is nothing to heal, so the skill keeps its charge. From 10 hit points
    // it restores 4.
    EXPECT_FALSE(Cast(run, 2));
    run.Hero().hp = 10;
    EXPECT_TRUE(Cast(run, 2));
    EXPECT_EQ(run.Hero().hp, 14);
}

TEST(Skills, Assassin) {
    Arena run({.hero = Kind::Assassin});
    run.Set({"1046", "H . e20 f"});
    EXPECT_TRUE(Cast(run, 1));
    // The enemy from the cell above now stands at (1, 2), where the hero was before the skill.
    EXPECT_EQ(run.Enemy(1, 2).id, EnemyId::DemonKing);
    EXPECT_EQ(run.Wounds(), 0) << "a skill takes no turn";
    EXPECT_FALSE(Cast(run, 1));

    // It has to face left to reach the enemy at (3, 2). The skill sets it off from a distance and
    // leaves a blank cell in its place.
    run.At<FlamethrowerCards>(4, 2)->PointTo(Direction::Left);
    EXPECT_TRUE(Cast(run, 2));
    EXPECT_LT(run.Hp(3, 2), 20);
    EXPECT_TRUE(run.At<BlankCards>(4, 2));
}

TEST(Skills, Fire) {
    Arena run({.hero = Kind::Fire});
    run.Set({"H e5 e5", "1037"});
    // With bare hands there is no weapon to set alight, so the skill is not spent. With one, the
    // element changes and the hammer stays a hammer.
    EXPECT_FALSE(Cast(run, 1));
    run.Hero().SetArms(Property::Poison, AttackWay::Hammer, 6);
    EXPECT_TRUE(Cast(run, 1));
    EXPECT_EQ(run.Hero().armsPoint->Get<Image>().sprite, Sprite("weapons/hammer_fire"));

    EXPECT_TRUE(Cast(run, 2));
    // Only the cells beside the hero catch fire; (3, 1) is two steps away.
    EXPECT_TRUE(run.Enemy(2, 1).isBurning && run.Enemy(1, 2).isBurning);
    EXPECT_FALSE(run.Enemy(3, 1).isBurning);
}

TEST(Skills, Pharmacist) {
    Arena run({.hero = Kind::Pharmacist});
    run.Set({"H p e9 x", ". . . .", "p e1 x ."});
    run.Hero().hp = 10;
    EXPECT_TRUE(Cast(run, 1));
    // The cast harms the hero by 3 and heals four times 3, so 10 becomes 19. The enemy with 9
    // loses 6, and the one with 1 dies.
    EXPECT_EQ(run.Hero().hp, 10 - 3 + 4 * 3);
    EXPECT_EQ(run.Hp(3, 1), 3);
    EXPECT_EQ(run.Manager().dieEnemyCount, 1);

    EXPECT_TRUE(Cast(run, 2));
    EXPECT_TRUE(run.Enemy(3, 1).isPoisoning);

    // With this state set, poison no longer takes hold of the hero.
    PhHManager::instance->skill4State = 1;
    run.Hero().SetPoison();
    EXPECT_FALSE(run.Hero().isPoisoning);
}

TEST(Skills, AHeroKilledByItsOwnSkillStaysDead) {
    Arena run({.hero = Kind::Pharmacist});
    run.Set({"H p", "p"});
    // A single hit point does not outlast the harm the skill does to its user, and its heals must
    // not bring the hero back.
    run.Hero().hp = 1;
    // The counter is filled by hand because Cast expects Settle to succeed, which it cannot do
    // when the hero dies.
    run.Hero().skillCD = run.Hero().skillCD_Set;
    run.Manager().UseSkill();
    EXPECT_FALSE(run.Settle());
    EXPECT_EQ(run.Hero().hp, 0);
}

TEST(Skills, Fate) {
    Arena run({.hero = Kind::Fate});
    run.Set({"H . e20 1037:30"});
    // Fixed rolls make the damage repeatable. Both enemies lose 17: 20 falls to 3 and 30 to 13.
    run.random.Rig(16, 18, 17);
    EXPECT_TRUE(Cast(run, 1));
    EXPECT_EQ(run.Hp(3, 1), 3);
    EXPECT_EQ(run.Hp(4, 1), 13);
    EXPECT_TRUE(Cast(run, 2));
}

}  // namespace
