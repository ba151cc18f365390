// From a save that has only the tutorial behind it, and by taps alone: earn, spend, and find it all again.
#include <gtest/gtest.h>

#include "creatures/hero/hero_manager.h"
#include "play/journey.h"
#include "progression/basic_manager.h"
#include "progression/relics/relics.h"
#include "progression/relics/relics_box.h"
#include "screens/map/level_button.h"
#include "screens/plain_player.h"
#include "screens/ui_manager.h"

namespace {

void TapInTurn(Game& game, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        // Find comes first, so Get is asked just for an object that exists. The result of the wait
        // is ignored: after a timeout the tap is still tried.
        game.WaitUntil([&] { return game.Find(name) && game.CanTap(game.Get(name)); });
        game.Tap(name);
        game.Wait(0.3f);
    }
}

// Plays on until the hero takes the stairs wounded, and tells what the new floor healed.
int HealingOfANewFloor(Game& game) {
    // One more than the 3 points expected from the relic, so the maximum cannot cut the healing
    // short: from 11 of 15 the hero reaches 14.
    constexpr int kWound = 4;
    const auto climbsWounded = [] {
        const HeroCard& hero = *HeroCard::instance;
        return GameManager::instance->levelUpPanel->IsShown() && hero.hp + kWound <= hero.maxHp;
    };
    // A run can be won before the hero climbs wounded. In that case it is restarted and the search
    // begins again.
    EXPECT_TRUE(PlainPlayer(game).PlayUntil([&] { return climbsWounded() || game.Find("gameWinUI"); }));
    if (!climbsWounded()) {
        TapInTurn(game, {"RestartButton"});
        return HealingOfANewFloor(game);
    }
    // Taken while the level-up panel is still shown, because the healing happens on the way to the
    // next input.
    const int before = HeroCard::instance->hp;
    WaitForInput(game);
    return HeroCard::instance->hp - before;
}

TEST(FirstEvening, WhatIsWonAndBoughtActsAndOutlastsAChangeOfLanguage) {
    Game game;
    ReachHome(game);
    EnterRun(game);
    ASSERT_TRUE(PlainPlayer(game).PlayUntil([&] { return game.Find("gameWinUI"); }));
    TapInTurn(game, {"NextButton", "Stage1/Chest", "CollectButton"});
    // Gives the collected coins time to land before they are spent.
    game.Wait(3);

    TapInTurn(game, {"HeroButton", "skill1Up", "nAUp", "CloseHeroPanel", "RelicButton"});
    // Fixes the next draw on the relic that heals on a new floor; with a chance draw the healing
    // checked below could not be foretold.
    game.random.Rig(0, 11, R_CureNewLevel);
    TapInTurn(game, {"extractRelicsButton", "CloseRelicPanel"});
    // The relic has to be worn before setting out, or the run would start without its effect.
    TapInTurn(game, {"StartButton", "WarriorButton", "RelicsBox1", "RelicsList0/Wear", "BackButton"});
    SetOut(game);
    EXPECT_EQ(HealingOfANewFloor(game), 3);

    TapInTurn(game, {"PauseButton", "Home"});
    // Noted at home, after the run has ended, so that it is the balance which the restart must
    // bring back.
    const int coins = GameManager::instance->moneyInGame;
    TapInTurn(game, {"SettingsButton", "LanguageButton", "TraditionalChineseButton"});
    game.Restart();
    TapThroughLogin(game);
    EXPECT_TRUE(game.Shows("開始"));
    // Index 0 is stage 1, whose chest was collected at the start of the evening.
    EXPECT_EQ(UIManager::instance->levelButton[0]->state, LevelButton::Cleared);
    EXPECT_EQ(UIManager::instance->levelButton[0]->boxState, LevelButton::Collected);
    EXPECT_EQ(GameManager::instance->moneyInGame, coins);
    EXPECT_EQ(WaHManager::instance->skill1Level, 2);
    EXPECT_EQ(BasicManager::instance->normalArmsLevel, 2);
    EXPECT_EQ(Relics::Numbered(R_CureNewLevel).level, 1);
    EXPECT_EQ(RelicsBox1::instance->relicsNum, R_CureNewLevel);
    EXPECT_EQ(game.log.errors, std::vector<std::string>{});
}

}  // namespace
