/*
 * Follows relics from the draw to the hero. Draws take coins for ordinary relics and gems for rare
 * ones, and the tests check price, daily limit, top level and refusal, often after a relaunch to
 * see what was saved. Worn relics sit in three slots, whose saved numbers are checked on loading,
 * and a run started afterwards gives the hero their bonuses. The rest covers the texts and panels
 * that tell the player about a relic's level and effect.
 */
#include "progression/relics/relics.h"

#include "engine/ui/text.h"
#include "progression/home_fixture.h"
#include "progression/relics/relics_box.h"
#include "progression/relics/relics_manager.h"
#include "screens/run/show_card_message.h"

namespace {

using namespace std::string_literals;

class RelicPanel : public HomeFixture {
protected:
    void Draw(std::string_view button = "extractRelicsButton") {
        game.Tap(button);
        // Waits for the reveal to end, because it covers the buttons. A refused draw doesn't start
        // one, so the wait is then over at once.
        game.WaitUntil([] { return !UI().openBoxEffect->IsActive(); });
    }

    void OpenStartPanel() {
        Open("StartButton");
        game.Tap(*UI().buttonAv[0]);
        game.Wait(kPanelOpens);
    }
};

TEST_F(RelicPanel, ADrawRaisesARelicAndEverySecondOneThePrice) {
    // Two draws at 200 leave 399, and the price then rises to 400, so the third draw fails by a
    // single coin.
    Launch({{"moneyInGame@", 799}});
    Open("RelicButton");
    // Ordinary draws choose among twelve relics, 0 to 11. Both are rigged to the same one, so it
    // reaches level 2 instead of two relics reaching level 1.
    game.random.Rig(0, 11, R_FireUp);
    game.random.Rig(0, 11, R_FireUp);
    Draw();
    Draw();
    EXPECT_EQ(Coins(), 399);
    for (const char* text : {"Fire Bead", "+2 Flame", "Lv2", "2/20", "400"}) {
        EXPECT_TRUE(game.Shows(text)) << text;
    }

    Draw();  // one coin short
    // Coins, price, count and level are read again after a restart, which shows that the refused
    // draw changed none of them in the save either.
    Relaunch();
    EXPECT_EQ(Coins(), 399);
    EXPECT_EQ(RelicsManager::instance->requireMoney, 400);
    EXPECT_EQ(RelicsManager::instance->dayCount, 2);
    EXPECT_EQ(Saved("Relics@3005"), 2);
}

TEST_F(RelicPanel, TheDaysLimitEndsWithTheDay) {
    // The count of 19 holds only together with today's date. The first draw makes it 20, the
    // limit, and the second is refused, so 1000 loses 200 just once.
    Launch({{"moneyInGame@", 1000}, {"RDayCount@", 19}, {"RDayCountDate@", game.device.now.day}});
    Open("RelicButton");
    Draw();
    Draw();
    EXPECT_TRUE(game.Shows("maximum number of ordinary relics"));
    EXPECT_EQ(Coins(), 800);

    // A new date starts the count again: the next draw is number 1 of 20 and takes 800 down to
    // 600.
    ++game.device.now.day;
    Relaunch();
    Open("RelicButton");
    Draw();
    EXPECT_EQ(Coins(), 600);
    EXPECT_TRUE(game.Shows("1/20"));
}

TEST_F(RelicPanel, NoCoinsAreTakenOnceEveryOrdinaryRelicIsComplete) {
    // The twelve ordinary relics at level 3, the highest. The numbers left out, 3007, 3008, 3010
    // and 3013, are the rare ones.
    for (const auto& relic : {3001, 3002, 3003, 3004, 3005, 3006, 3009, 3011, 3012, 3014, 3015, 3016}) {
        game.saves.guarded.SetInt(KeyFor("Relics@" + std::to_string(relic)), 3);
    }
    Launch({{"moneyInGame@", 1000}});
    Open("RelicButton");
    EXPECT_FALSE(game.Find("extractRelicsButton"));
    // The button is gone by now, so the draw is called directly to show that it also refuses by
    // itself, without taking coins or counting towards the day.
    RelicsManager::instance->AddRelics();
    EXPECT_TRUE(game.Shows("ordinary relics has reached its limit"));
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(RelicsManager::instance->dayCount, 0);
}

TEST_F(RelicPanel, RareDrawsCostGemsUntilAllFourAreComplete) {
    // Four rare relics with three levels each need twelve draws, which cost 13000 gems together.
    // The thirteenh draw is refused and leaves the other 5000 untouched.
    constexpr int kTwelveDraws = 13000;
    Launch({{"moneyLevel99@", kTwelveDraws + 5000}});
    Open("RelicButton");
    game.Tap("specialRelicsButton");
    for (int draw = 0; draw < 13; ++draw) {
        Draw("extractRelicsButton_Rare");
    }
    EXPECT_TRUE(game.Shows("has reached an upper limit"));
    EXPECT_EQ(GameManager::instance->moneyLevel99, 5000);
    for (const auto& relic : UI().relics) {
        EXPECT_EQ(relic->level, relic->rare ? 3 : 0) << relic->id;
    }
}

TEST_F(RelicPanel, ARareDrawThatLacksGemsChangesNothing) {
    // The 100 gems pay for two draws exactly, after which the next one costs 180.
    Launch({{"moneyLevel99@", 100}});
    Open("RelicButton");
    game.Tap("specialRelicsButton");
    Draw("extractRelicsButton_Rare");
    Draw("extractRelicsButton_Rare");
    EXPECT_EQ(GameManager::instance->moneyLevel99, 0);
    EXPECT_TRUE(game.Shows("180"));

    game.Tap("extractRelicsButton_Rare");
    EXPECT_TRUE(game.Shows("Not Enough Gems"));
    EXPECT_FALSE(UI().openBoxEffect->IsActive());
    EXPECT_EQ(Saved("RCount_Rare@"), 2);
    // The draws aren't rigged and may hit one relic twice or two relics once; the sum of the
    // levels is 2 either way.
    int levels = 0;
    for (const auto& relic : UI().relics) {
        levels += relic->level;
    }
    EXPECT_EQ(levels, 2);
}

TEST_F(RelicPanel, TheInformationPanelGivesTheLevelOrSaysTheRelicIsLocked) {
    Launch({{"Relics@3005", 2}});
    Open("RelicButton");
    const auto& panel = UI().showRelicsMessagePanel->Get<ShowCardMessage>();
    RelicsManager::instance->ShowRelicsMessage(Relics::Numbered(R_FireUp));
    EXPECT_EQ(panel.cardLevelText->GetText(), "Lv:2");
    RelicsManager::instance->ShowRelicsMessage(Relics::Numbered(R_IceUp));
    // The s suffix makes real strings, so that both pairs have the same type and compare by
    // content.
    EXPECT_EQ(std::pair(panel.cardNameText->GetText(), panel.cardLevelText->GetText()),
              std::pair("Not unlock"s, "Not unlock"s));
}

TEST_F(RelicPanel, AnEarlierDrawDoesNotCutARevealShort) {
    Launch({{"moneyInGame@", 2000}});
    Open("RelicButton");
    Draw();
    // Tapped directly, as Draw would wait until the reveal is over. After 2.5 s the light must
    // still be on, so nothing left over from the first draw has closed the second one; a tap then
    // closes it.
    game.Tap("extractRelicsButton");
    game.Wait(2.5f);
    EXPECT_TRUE(UI().lightEffect->IsShown());
    game.Tap("openBoxEffect");
    EXPECT_FALSE(UI().openBoxEffect->IsShown());
}

TEST_F(RelicPanel, ASlotTakesOnlyAnOwnedRelicThatIsNotWorn) {
    Launch({{"Relics@3001", 1},
            {"Relics@3005", 2},
            {"Relics@3014", 1},
            {"RelicsBox1@", R_SwordUp},
            {"RelicsBox2@", R_BowUp}});
    OpenStartPanel();
    Open("RelicsBox2");
    // Neither tap changes the slot, which still holds the bow relic in the save.
    game.Tap("RelicsList0");
    game.Tap("RelicsList2");
    EXPECT_EQ(Saved("RelicsBox2@"), R_BowUp);
    // Puts on the fire relic in place of the bow one, closes the list and at once takes the bow's
    // bonus flag away.
    game.Tap("RelicsList5/Wear");
    EXPECT_FALSE(UI().relicsListUI->IsShown());
    EXPECT_FALSE(RelicsManager::instance->bowUp);

    Relaunch();
    StartRun(game);
    const HeroCard& hero = *HeroCard::instance;
    // The sword relic at level 1 gives 2, the bow relic that was taken off gives 0, and the fire
    // relic at level 2 gives 2.
    EXPECT_EQ((std::array{hero.normalUp, hero.remoteUp, hero.fireUp}), (std::array{2, 0, 2}));

    // Half a second is too short to open the information; the default length of LongPress is
    // enough.
    game.LongPress(game.Get("RelicsBoxInGame2"), 0.5f);
    game.Wait(1);
    EXPECT_FALSE(game.Shows("Fire Bead"));
    game.LongPress(game.Get("RelicsBoxInGame2"));
    EXPECT_TRUE(game.Shows("Fire Bead"));
}

TEST_F(RelicPanel, ASavedNumberThatNamesNoRelicIsAnEmptySlot) {
    // 16 and -1 name no relic, so both slots load as empty, while the valid number in the third
    // slot still takes effect.
    Launch({{"RelicsBox1@", 16}, {"RelicsBox2@", -1}, {"RelicsBox3@", R_Revival}, {"Relics@3013", 2}});
    EXPECT_EQ(RelicsBox1::instance->relicsNum, RelicsBox::kEmpty);
    EXPECT_EQ(RelicsBox2::instance->relicsNum, RelicsBox::kEmpty);
    EXPECT_TRUE(RelicsManager::instance->revival);
    EXPECT_NE(Relics::Numbered(R_Revival).relicsMessage.find("50%"), std::string::npos);
}

TEST_F(RelicPanel, EachTextNamesWhatItsRelicGives) {
    Launch({{"Relics@3013", 2},
            {"Relics@3008", 2},
            {"Relics@3007", 1},
            {"Relics@3010", 2},
            {"Relics@3005", 1},
            {"RelicsBox3@", R_MaxHPUp}});
    const std::pair<RelicNumber, std::string_view> texts[] = {{R_Revival, "Restores 50% HP"},
                                                              {R_IgnoreStabs, "Bomb Damage by 20%"},
                                                              {R_IgnorePoison, "adds 4 Attack"},
                                                              {R_FireUp, "+1 Flame"}};
    for (const auto& [number, text] : texts) {
        EXPECT_NE(Relics::Numbered(number).relicsMessage.find(text), std::string::npos) << number;
    }
    const Relics& neverDrawn = Relics::Numbered(R_IceUp);
    EXPECT_EQ(std::pair(neverDrawn.relicsName, neverDrawn.relicsMessage), std::pair("Not unlock"s, " "s));
    // Reads 0 and not the -1 of a missing key, so the launch has written an entry for a relic that
    // was never drawn.
    EXPECT_EQ(Saved("Relics@3006"), 0);

    // Raised while it is worn: the next run takes the new level.
    Relics::Numbered(R_MaxHPUp).LevelUp();
    EXPECT_NE(Relics::Numbered(R_MaxHPUp).relicsMessage.find("+8 Hero"), std::string::npos);
    StartRun(game);
    // From level 2 to level 3 the relic's maximum bonus goes from 6 to 8 and its second bonus,
    // bloodUp, from 4 to 6.
    EXPECT_EQ(std::pair(HeroCard::instance->maxHpUp, HeroCard::instance->bloodUp), std::pair(8, 6));
}

TEST_F(RelicPanel, EveryRelicGivesItsOwnBonus) {
    // Pairs a relic with the hero's field that it raises and the value expected at level 2, so one
    // loop can check them through member pointers. R_Revival is left out, as it sets a flag and
    // not a number.
    const std::tuple<RelicNumber, int HeroCard::*, int> atLevel2[] = {
        {R_CureNewLevel, &HeroCard::cureNewLevel, 4},
        {R_PowerUpNewLevel, &HeroCard::powerUpNewLevel, 4},
        {R_SwordUp, &HeroCard::normalUp, 3},
        {R_BowUp, &HeroCard::remoteUp, 3},
        {R_RecoverArms, &HeroCard::recoverArms, 3},
        {R_FireUp, &HeroCard::fireUp, 2},
        {R_IceUp, &HeroCard::iceUp, 2},
        {R_PoisonUp, &HeroCard::poisonUp, 2},
        {R_CureWithoutArms, &HeroCard::cureWithoutArms, 4},
        {R_PoisonAddPower, &HeroCard::poisonAddPower, 2},
        {R_MoneyUp, &HeroCard::moneyUp, 4},
        {R_IgnoreStabs, &HeroCard::ignoreBoom, 30},
        {R_WandEffectUp, &HeroCard::wandEffectUp, 2},
        {R_MaxHPUp, &HeroCard::maxHpUp, 6},
        {R_IgnorePoison, &HeroCard::poisonArmsUp, 4}};
    Launch();
    StartRun(game);
    HeroCard& hero = *HeroCard::instance;
    for (const auto& [number, bonus, amount] : atLevel2) {
        // Still 0 before the relic is worn, which shows that no earlier relic in the table touches
        // this field.
        EXPECT_EQ(hero.*bonus, 0) << number;
        Relics::Numbered(number).LevelUp();
        Relics::Numbered(number).LevelUp();
        RelicsBox1::instance->ChangeRelics(number);
        // Hands the bonuses of the worn relics to the hero of the running game, so no new run is
        // needed for each relic.
        RelicsManager::instance->Init();
        EXPECT_EQ(hero.*bonus, amount) << number;
    }
    // The second effects of three relics from the table. They are still there although slot 1 has
    // since been given other relics; revival stays off because its relic was never worn.
    EXPECT_EQ(hero.bloodUp, 4);
    EXPECT_TRUE(hero.ignoreStab && hero.ignorePosion && !hero.revival);
}

}  // namespace
