// Weapons, bottles, coins and the key.
#include <gtest/gtest.h>

#include "board/arms_manager.h"
#include "board/cards/board_cards.h"
#include "content/cards/card_templates.h"
#include "play/board_invariants.h"
#include "play/run_fixture.h"
#include "progression/basic_manager.h"

namespace {

constexpr int kEndless = GameManager::kEndlessLevel;

// The cases sit on the edges of the shares. At stage 1 a kind draw of 70 is still a sword and 71 a
// spear; at stage 31 the swords end at 1. The plain share falls by two a stage: it ends at 80 at
// stage 1, at 20 at stage 31 and at 2 at stage 40.
TEST(WeaponChoice, ShiftsFromSwordsToStaffsAndFromPlainToElemental) {
    struct Case {
        int stage, kindDraw, elementDraw;
        const char* weapon;
    };
    RunFixture run;
    for (const Case& c :
         {Case{1, 70, 80, "sword_normal"}, Case{1, 71, 81, "spear_fire"}, Case{1, 85, 1, "hammer_normal"},
          Case{1, 99, 1, "wand_normal"}, Case{31, 1, 20, "sword_normal"}, Case{31, 2, 21, "spear_fire"},
          Case{40, 0, 2, "spear_normal"}, Case{40, 63, 3, "bow_fire"}, Case{40, 64, 1, "wand_normal"}}) {
        run.random.Rig(0, 100, c.kindDraw);
        run.random.Rig(1, 100, c.elementDraw);
        // Which element it is takes a third draw, made only for an elemental weapon. Rigged for a
        // plain one, the value would stay queued for a later case.
        if (std::string_view(c.weapon).ends_with("fire")) run.random.Rig(1, 3, 2);
        EXPECT_EQ(ArmsManager::instance->InsArms(c.stage).name, c.weapon) << "stage " << c.stage;
    }

    // The endless mode draws kind and element from two small ranges of its own instead of the
    // shares of a stage.
    run.random.Rig(0, 4, 2);
    run.random.Rig(0, 3, 3);
    EXPECT_EQ(ArmsManager::instance->InsArms(kEndless).name, "wand_ice");
}

// The roll runs from mastery + 1 to mastery + 4, and the hero's bonuses come on top when the card
// is taken. The arrow gets 3 for remote, 4 for poison and 2 for any weapon: 13 + 9 = 22. The
// hammer gets 1 for normal and 2 for any: 8 + 3 = 11, with nothing left of the arrow's 22.
TEST(WeaponCard, RollsByItsMasteryAndReplacesTheHerosWeaponWithTheFittingBonuses) {
    struct Case {
        AttackWay way;
        Property element;
        const char* name;
        int mastery, bonus;
    };
    RunFixture run;
    BasicManager::instance->normalArmsLevel = 5;
    BasicManager::instance->remoteArmsLevel = 10;
    run.Hero().normalUp = 1;
    run.Hero().remoteUp = 3;
    run.Hero().poisonArmsUp = 4;
    run.Hero().allArmsPowerUp = 2;
    for (const Case& c : {Case{AttackWay::Remote, Property::Poison, "Poisonous Arrow", 10, 9},
                          Case{AttackWay::Hammer, Property::Fire, "Flame Hammer", 5, 3}}) {
        run.Lay({"H"});
        run.random.Rig(c.mastery + 1, c.mastery + 4, c.mastery + 3);
        EXPECT_EQ(run.Put(2, 1, WeaponTemplate(c.way, c.element)).cardName, c.name);
        run.Play(2, 1);
        EXPECT_EQ(run.Hero().attackPower, c.mastery + 3 + c.bonus);
        EXPECT_EQ(run.Hero().attackWay, c.way);
        EXPECT_EQ(run.Hero().property, c.element);
    }
}

TEST(Bottles, PoisonPoisonsAndAPotionHealsAndCures) {
    RunFixture run({.hero = GameManager::Hero::Pharmacist});
    HeroCard& hero = run.Hero();
    run.Lay({"H x"});
    run.Play(2, 1);
    EXPECT_TRUE(hero.isPoisoning);

    run.Lay({"H p"});
    run.At<BloodCards>(2, 1)->bloodPower = 3;
    hero.maxHp = 50;
    hero.hp = 1;
    hero.skill3Level = 2;
    hero.bloodUp = 5;
    run.TapCell(2, 1);
    // The potion's 3, the skill level's 2 and the bonus of 5 add up: 1 + 10 = 11. The maximum of
    // 50 keeps the sum from being capped.
    EXPECT_EQ(hero.hp, 11);
    EXPECT_FALSE(hero.isPoisoning);
}

// The weapon and the enemy each stand between two bottles and are hit twice, which must still
// leave one card on each cell.
TEST(Bottles, ExplodeOnEverythingButBottlesAndTwoLeaveOneCardBetweenThem) {
    RunFixture run({.hero = GameManager::Hero::Pharmacist});
    run.Lay({"p w x", "H . p", "p e1 x"});
    HeroCard& hero = run.Hero();
    hero.maxHp = 50;
    hero.hp = 20;
    hero.skillLevel = 4;
    hero.skillCD = hero.skillCD_Set;
    run.Manager().UseSkill();
    ASSERT_TRUE(run.Settle());

    EXPECT_EQ(BoardFault(), "");
    // The hero stands next to the bottles on (1, 1) and (1, 3), which cost 6 each. Five bottles at
    // 3 each give 15 back, so 20 becomes 23.
    EXPECT_EQ(hero.hp, 20 - 2 * 6 + 5 * 3) << "two blasts, and the skill heals for five bottles";
    for (const Cell cell : {Cell{1, 1}, Cell{2, 1}, Cell{3, 1}, Cell{3, 2}, Cell{1, 3}, Cell{3, 3}}) {
        EXPECT_TRUE(run.At<BlankCards>(cell.x, cell.y));
    }
    EXPECT_TRUE(run.Manager().enemyCards.empty());
}

TEST(Coins, FlyIntoTheRunsPurseWithTheHerosBonus) {
    RunFixture run({.level = 5});
    run.random.Rig(2, 3, 3);
    run.Lay({"H c"});
    run.Hero().moneyUp = 1;
    run.TapCell(2, 1);
    // The message with the bonus, 3 + 1, comes at once; the purse is full only when the coins have
    // landed.
    EXPECT_TRUE(run.Shows("Get coins 4"));
    run.Wait(2.2f);
    EXPECT_EQ(run.Manager().moneyInLevel, 4);
}

TEST(Coins, GemsAreCreditedToBothPursesAtOnce) {
    RunFixture run({.level = kEndless});
    // This purse is not assumed to be empty at the start of a run, so the test compares with what
    // it held.
    const int saved = run.Manager().moneyLevel99;
    run.Manager().floor = 100;
    run.random.Rig(6, 11, 9);
    run.Lay({"H c"});
    run.TapCell(2, 1);
    // There is no wait here, because gems are booked with the tap and not on landing.
    EXPECT_EQ(run.Manager().moneyInLevel, 9);
    EXPECT_EQ(run.Manager().moneyLevel99, saved + 9);
}

TEST(KeyCard, GivesTheKeyAndItsCell) {
    RunFixture run;
    run.Lay({"H"});
    run.Put(2, 1, KeyTemplate());
    run.Play(2, 1);
    EXPECT_TRUE(run.Manager().isGetKey);
    EXPECT_TRUE(run.At<HeroCard>(2, 1));
}

TEST(AnyCard, HitSeveralTimesInOneStepLeavesOneBlankOrStays) {
    RunFixture run;
    // The hero stands three cells away and takes no part. The returned reference is empty if the
    // card was gone after the step, so it tells a card that broke from one that stood.
    const auto batter = [&run](std::string_view token) {
        run.Lay({token, "", "", "H"});
        Ref<Cards> card = run.At(1, 1);
        card->BeHit_Boom(9);
        card->BeHit_Other(9);
        card->BeHit_Attack(9);
        run.Step();
        EXPECT_EQ(BoardFault(), "") << token;
        return card;
    };
    for (const char* fragile : {"w", "p", "x", "s", "f", "C", "F", "T"}) {
        EXPECT_FALSE(batter(fragile)) << fragile;
        EXPECT_TRUE(run.At<BlankCards>(1, 1)) << fragile;
    }
    for (const char* sturdy : {".", "c", "b", "S", "K", "V", ">"}) {
        EXPECT_TRUE(batter(sturdy)) << sturdy;
    }
}

}  // namespace
