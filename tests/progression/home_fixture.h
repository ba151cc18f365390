// A logged-in game on the home screen, with a save that the test has prepared.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "play/journey.h"
#include "play/run_fixture.h"
#include "screens/ui_manager.h"

// Holds one game per test. Values have to be saved before the launch reads them, so a test passes
// them to Launch and acts on the home screen afterwards. A test also fails if the game has logged
// an error by its end.
class HomeFixture : public testing::Test {
protected:
    using SavedValues = std::initializer_list<std::pair<std::string, int>>;

    static constexpr float kPanelOpens = 0.3f;

    // "Skill1Level@WaH": the user id takes the place of the "@".
    static std::string KeyFor(std::string pattern) {
        // A pattern without the mark is used unchanged, as for "KillCount", a key that carries no
        // user id.
        const std::size_t mark = pattern.find('@');
        return mark == std::string::npos ? pattern : pattern.replace(mark, 1, kTestUser);
    }

    // Starts the player without coins, so tests can expect exact sums; Launch may overwrite this
    // with its own value.
    void SetUp() override { game.saves.guarded.SetInt(KeyFor("moneyInGame@"), 0); }

    void Launch(SavedValues values = {}) {
        for (const auto& [pattern, value] : values) {
            game.saves.guarded.SetInt(KeyFor(pattern), value);
        }
        ReachHome(game);
        game.WaitUntil([this] { return game.CanTap(game.Get("HeroButton")); });
    }

    void Relaunch() {
        game.Restart();
        // Passes no values, so the game comes up with exactly what it saved before the restart.
        Launch();
    }

    void Open(std::string_view button) {
        game.Tap(button);
        game.Wait(kPanelOpens);
    }

    // The default of -1 tells a key that was never written from one saved as 0.
    int Saved(const std::string& pattern) const { return game.saves.guarded.GetInt(KeyFor(pattern), -1); }
    static int Coins() { return GameManager::instance->moneyInGame; }
    static UIManager& UI() { return *UIManager::instance; }

    void TearDown() override { EXPECT_EQ(game.log.errors, std::vector<std::string>{}); }

    Game game;
};
