#include <gtest/gtest.h>

#include <algorithm>

#include "creatures/hero/hero_manager.h"
#include "play/journey.h"
#include "play/run_fixture.h"
#include "progression/basic_manager.h"
#include "progression/relics/relics.h"
#include "progression/relics/relics_box.h"
#include "screens/ui_manager.h"

namespace {

void TapWhenFree(Game& game, std::string_view name) {
    game.WaitUntil([&] { return game.Find(name) && game.CanTap(game.Get(name)); });
    game.Tap(name);
    game.Wait(0.3f);
}

// The stairs are put beside the hero on each floor.
void ClimbToTheTop(Game& game) {
    for (int floor = 1; floor <= GameManager::instance->goal; ++floor) {
        ASSERT_TRUE(WaitForInput(game));
        LayBoard(game, {"H >"});
        game.Tap(CellPoint(HeroCard::instance->Neighbour(Direction::Right)->GetCell()));
    }
}

TEST(FirstEvening, WhatIsWonAndBoughtOutlastsAChangeOfLanguage) {
    Game game;
    game.saves.guarded.SetInt(PlayerKey("moneyInGame"), 1000);
    ReachHome(game);
    EnterRun(game);
    ClimbToTheTop(game);
    for (const char* button : {"NextButton", "Stage1/Chest", "CollectButton", "HeroButton", "skill1Up"}) {
        TapWhenFree(game, button);
    }
    game.Tap(*BasicManager::instance->nAUp);
    for (const char* button : {"CloseHeroPanel", "RelicButton", "extractRelicsButton"}) {
        TapWhenFree(game, button);
    }
    game.Wait(4);
    TapWhenFree(game, "CloseRelicPanel");

    const auto& relics = UIManager::instance->relics;
    const auto drawn = std::ranges::find_if(relics, &Relics::IsOwned) - relics.begin();
    for (const char* button : {"StartButton", "WarriorButton", "RelicsBox1"}) {
        TapWhenFree(game, button);
    }
    const std::string wear = fmt::format("RelicsList{}/Wear", drawn);
    game.ScrollTo(game.Get(wear));
    TapWhenFree(game, wear);
    const int coins = GameManager::instance->moneyInGame;
    for (const char* button : {"Close", "SettingsButton", "LanguageButton", "TraditionalChineseButton"}) {
        TapWhenFree(game, button);
    }

    game.Restart();
    TapThroughLogin(game);
    EXPECT_TRUE(game.Shows("開始"));
    EXPECT_EQ(GameManager::instance->level, 2);
    EXPECT_EQ(GameManager::instance->moneyInGame, coins);
    EXPECT_FALSE(game.Find("Stage1/Chest"));
    EXPECT_EQ(WaHManager::instance->skill1Level, 2);
    EXPECT_EQ(BasicManager::instance->normalArmsLevel, 2);
    EXPECT_EQ(RelicsBox1::instance->relicsNum, drawn);
    EnterRun(game);
    EXPECT_TRUE(GameManager::instance->relicsBox_GameUI->IsShown());
    EXPECT_EQ(game.log.errors, std::vector<std::string>{});
}

}  // namespace
