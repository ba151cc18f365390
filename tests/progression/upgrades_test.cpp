/*
 * Plays the upgrade pages from the home screen: each test seeds a save through Launch, opens the
 * hero panel, buys by tapping, and compares the coins, the page texts and the stored values. Where
 * keeping matters, Relaunch follows, and the figures are then read from the managers' instances as
 * well as from the save. The seed has to be complete before Launch, because the managers take
 * their levels from it. Some tests call manager methods directly, to reach paths for which no
 * button is left on the page.
 */
#include "creatures/hero/hero_manager.h"
#include "engine/ui/text.h"
#include "progression/basic_manager.h"
#include "progression/home_fixture.h"

namespace {

using Upgrades = HomeFixture;

TEST_F(Upgrades, ASkillLevelCostsMoreEachTimeAndSurvivesARestart) {
    // The two levels cost 100 together, leaving 179, and the third costs 180. This fits a price of
    // 20 times the square of the current level: 20, 80, 180.
    Launch({{"moneyInGame@", 279}});
    Open("HeroButton");
    game.Tap("skill1Up");
    game.Tap("skill1Up");
    EXPECT_EQ(Coins(), 179);
    EXPECT_TRUE(game.Shows("Equips Iron Sword. +4 Damage"));
    EXPECT_TRUE(game.Shows("Damage+5"));

    game.Tap("skill1Up");  // one coin short
    EXPECT_EQ(Coins(), 179);

    Relaunch();
    EXPECT_EQ(WaHManager::instance->skill1Level, 3);
    EXPECT_EQ(Saved("Skill1Level@WaH"), 3);
    // The assassin's level must still be 1, so a purchase for one hero does not leak into
    // another's key.
    EXPECT_EQ(AsHManager::instance->skill1Level, 1);
}

TEST_F(Upgrades, NothingIsSoldBeyondTheHighestLevel) {
    // Both levels start one below their top, so that a single tap reaches the end: 9 to 10 for
    // 1620, and 19 to 20 for 3610.
    Launch({{"moneyInGame@", 9000}, {"Skill1Level@WaH", 1}, {"Skill3Level@WaH", 9}, {"NALevel@", 19}});
    Open("HeroButton");
    game.Tap("skill3Up");
    game.Tap("nAUp");
    game.Tap("skill4UnlockButton");
    EXPECT_EQ(Coins(), 9000 - 1620 - 3610 - 200);
    for (const char* button : {"skill3Up", "nAUp", "skill4UnlockButton"}) {
        EXPECT_FALSE(game.Find(button)) << button;
    }
    EXPECT_EQ(WaHManager::instance->skill3NextText->GetText(), "Max");

    // The buttons are gone by now, so the methods are called directly to show that they refuse by
    // themselves and take no coins.
    const int before = Coins();
    WaHManager::instance->Skill3LevelUp();
    WaHManager::instance->UnlockSkill4();
    BasicManager::instance->NALevelUp();
    EXPECT_EQ(Coins(), before);
}

TEST_F(Upgrades, EachPageNamesItsOwnHerosFigures) {
    Launch({{"Skill1Level@AsH", 4},
            {"Skill2Level@AsH", 2},
            {"Skill1Level@PhH", 4},
            {"Skill3Level@PhH", 2},
            {"Skill1Level@FiH", 15},
            {"Skill3Level@FiH", 7}});
    Open("HeroButton");
    // Texts come in pairs, the present figure and the next one. A cooldown is 21 less the level:
    // level 4 gives 17 now and 16 next, level 15 gives 6.
    const std::pair<const char*, std::vector<const char*>> pages[] = {
        {"AsHTab", {"above it. 17 Cooldown", "CD16", "battlefield. 19 Cooldown", "CD18"}},
        {"PhHTab", {"dealing 5 Explosion", "Damage6", "+2 HP Restored", "Improve3"}},
        {"FiHTab", {"Fire. 6 Cooldown", "+7 Detonation", "Damage+8"}}};
    for (const auto& [tab, texts] : pages) {
        game.Tap(tab);
        for (const char* text : texts) {
            EXPECT_TRUE(game.Shows(text)) << tab << ": " << text;
        }
    }
}

TEST_F(Upgrades, ALockedHeroMustBeBoughtBeforeItsSkills) {
    Launch({{"moneyInGame@", 25000}});
    Open("HeroButton");
    game.Tap("AsHTab");
    EXPECT_FALSE(game.CanTap(game.Get("skill1Up")));

    game.Tap("UnlockHero");
    EXPECT_EQ(Coins(), 5000);
    EXPECT_EQ(Saved("State@AsH"), 1);
    EXPECT_FALSE(AsHManager::instance->lockInChatChooseUI->IsActive());
    EXPECT_TRUE(game.CanTap(game.Get("skill1Up")));
}

TEST_F(Upgrades, OnlyAWatchedAdUnlocksAHero) {
    Launch();
    game.ads.expired = true;
    FiHManager::instance->UnlockCharater_AD();
    game.Wait(1);
    EXPECT_EQ(Saved("State@FiH"), 0);

    game.ads.expired = false;
    FiHManager::instance->UnlockCharater_AD();
    game.Wait(1);
    EXPECT_EQ(Saved("State@FiH"), 1);
    EXPECT_EQ(Coins(), 0);

    // The ad route left the coins at 0, so the whole 20000 comes from this one call.
    FiHManager::instance->Unlock();
    EXPECT_EQ(Coins(), 20000) << "for a hero who is unlocked already";
}

TEST_F(Upgrades, MasteriesAreKeptAndReachThePageAndTheRun) {
    // 70 coins pay for exactly four steps, 10 + 40 for health and 10 each for the next two. The
    // last tap, nAUp, finds nothing left, so its level stays 1.
    Launch({{"moneyInGame@", 70}});
    Open("HeroButton");
    for (const char* button : {"hpUp", "hpUp", "rAUp", "bloodUp", "nAUp"}) {
        game.Tap(button);
    }
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(game.Shows("+6 Character Base HP"));
    EXPECT_TRUE(game.Shows("+2 HP Restored from in-game"));
    EXPECT_EQ(WaHManager::instance->hpText->GetText(), "18");

    Relaunch();
    const BasicManager& basic = *BasicManager::instance;
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(
        (std::array<int, 4>{basic.normalArmsLevel, basic.remoteArmsLevel, basic.bloodLevel, basic.hpLevel}),
        (std::array{1, 2, 2, 3}));
    StartRun(game);
    EXPECT_EQ(HeroCard::instance->maxHp, 21);
}

// Only the first key tells a new user, so a later one that is missing is not made up.
TEST_F(Upgrades, AMasteryWithoutItsKeyReadsZeroOnceTheFirstIsSaved) {
    Launch({{"NALevel@", 3}});
    const BasicManager& basic = *BasicManager::instance;
    EXPECT_EQ((std::array<int, 2>{basic.normalArmsLevel, basic.remoteArmsLevel}), (std::array{3, 0}));
    // Reading the level as zero must not write it back: -1 is what Saved gives for a key that is
    // still absent.
    EXPECT_EQ(Saved("RALevel@"), -1);
}

TEST_F(Upgrades, PrivilegedUsersHaveEverything) {
    // Both settings have to be in place before Launch, which raises the stored level from 2 to 20.
    game.settings.Set("privilegedUserID", std::string(kTestUser));
    game.settings.Set("highLevelID", std::vector{std::string(kTestUser)});
    Launch({{"NALevel@", 2}});
    EXPECT_EQ(Saved("NALevel@"), 20);
    EXPECT_EQ(Saved("Skill3Level@PhH"), 10);
    EXPECT_EQ(Saved("Skill4State@FaH"), 1);
}

}  // namespace
