// From the launch to the home screen, into a run, and its results.
#include "creatures/hero/hero_card.h"
#include "play/journey.h"
#include "play/run_fixture.h"
#include "play/tour.h"
#include "screens/map/level_button.h"

namespace {

// Taps at once, without waiting for the button to become free. Where something is still moving or
// lying over it, the caller has to wait first, as the stops below do between their steps.
void TapAndSnap(Game& game, std::string_view button, const std::string& picture) {
    game.Tap(button);
    game.Wait(0.4f);
    Snap(picture);
}

// For objects that appear in their own time after a load or a transition: it waits for the object
// to exist and then another 0.6 s for it to settle.
void AwaitAndSnap(Game& game, std::string_view object, const std::string& picture) {
    game.WaitUntil([&] { return game.Find(object); });
    game.Wait(0.6f);
    Snap(picture);
}

// Setting floor to goal makes these stairs the last ones, so taking them wins the run. The floor
// has to be set before the tap. The stairs are looked up as the hero's right neighbour, which ties
// this to the order ". H > c" in the row.
void TakeLastStairs(Game& game) {
    GameManager& run = *GameManager::instance;
    run.floor = run.goal;
    run.AddMoney(46);
    LayBoard(game, {"w e . p", ". H > c", "b . e ."});
    game.Tap(CellPoint(HeroCard::instance->Neighbour(Direction::Right)->GetCell()));
}

void Fall(Game& game) {
    GameManager::instance->floor = 2;
    GameManager::instance->AddMoney(37);
    // The hit goes through the hero's own damage code, so the death and what follows it happen as
    // in play; 999 is far more than the hero has. The step after it lets the game act on the
    // death.
    HeroCard::instance->BeHit_Attack(999);
    game.Step();
}

}  // namespace

TOUR_STOP(startup) {
    // With the tutorial marked as done, the way from the title leads on to the home screen.
    MarkTutorialDone(game);
    game.Wait(0.6f);
    Snap("startup_logo");
    ReachTitle(game);
    game.Wait(1);
    Snap("startup_title");
    game.Tap("EnterButton");
    game.Wait(2);
    Snap("startup_opening");
    AwaitAndSnap(game, "transition", "startup_transition");
}

TOUR_STOP(home) {
    ReachHome(game);
    Snap("home");
    TapAndSnap(game, "EndlessButton", "home_endless_locked");
    game.Wait(3);
    TapAndSnap(game, "StoreButton", "home_store");
    TapAndSnap(game, "Offer4/PayButton", "home_message");
    game.Tap("Close");
    game.Wait(2);
    TapAndSnap(game, "SettingsButton", "home_settings");
    game.Tap("MusicButton");
    Snap("home_settings_music_off");
    TapAndSnap(game, "LanguageButton", "home_language");
}

TOUR_STOP(home_first_boss) {
    MarkStagesCleared(game, 3);
    game.saves.guarded.SetInt(PlayerKey("Level+", "3Box"), LevelButton::Waiting);
    // Stage 4 is the first one not cleared, so it is the one that shows partial progress.
    game.saves.guarded.SetFloat(PlayerKey("Level", "4SliderValue"), 0.66f);
    ReachHome(game);
    Snap("home_first_boss");
    TapAndSnap(game, "Stage3/Chest", "home_reward");
    TapAndSnap(game, "CollectButton", "home_reward_flying");
    game.Wait(2);
    TapAndSnap(game, "StartButton", "home_boss_warning");
    TapAndSnap(game, "ReadyButton", "home_hero_choice");
    TapAndSnap(game, "FireButton", "home_hero_unlock");
    TapAndSnap(game, "AdButton", "home_hero_unlocked");
    game.Wait(3);
    // The same button as three steps earlier: then the hero was locked and it opened the offer to
    // unlock, now it chooses the hero and opens the start panel.
    TapAndSnap(game, "FireButton", "home_start_panel");
    game.Tap("GoButton");
    AwaitAndSnap(game, "UI_HeroTran", "home_hero_transition");
}

TOUR_STOP(map) {
    constexpr int kCleared = 29;
    MarkStagesCleared(game, kCleared);
    // Leaves a chest waiting on stages 1, 4, 7 and so on up to 28, so cleared stages appear both
    // with and without one.
    for (int stage = 1; stage <= kCleared; stage += 3) {
        game.saves.guarded.SetInt(PlayerKey("Level+", std::to_string(stage) + "Box"), LevelButton::Waiting);
    }
    // The stage after the last cleared one, number 30, gets a progress bar at 0.4.
    game.saves.guarded.SetFloat(PlayerKey("Level", std::to_string(kCleared + 1) + "SliderValue"), 0.4f);
    ReachHome(game);
    for (const auto& [stage, picture] : {std::pair{"Stage7", "map_shore"},
                                         {"Stage15", "map_forest"},
                                         {"Stage19", "map_swamp"},
                                         {"Stage31", "map_walls"},
                                         {"Stage35", "map_castle"}}) {
        // Five stages from five regions; scrolling to one brings the landscape around it into the
        // picture.
        game.ScrollTo(game.Get(stage));
        Snap(picture);
    }
}

TOUR_STOP(result_lost) {
    MarkStagesCleared(game, 1);
    ReachHome(game);
    EnterRun(game);
    Fall(game);
    AwaitAndSnap(game, "UI_Relive", "result_revive");
    game.Tap("GiveUpButton");
    AwaitAndSnap(game, "gameOverUI", "result_lost");
}

TOUR_STOP(result_floor_reward) {
    MarkStagesCleared(game, 1);
    // Ten saved floors are enough for a payment, so the results come with a ClaimButton, which the
    // stop above does without.
    game.saves.guarded.SetInt(PlayerKey("floorReward"), 10);
    ReachHome(game);
    EnterRun(game);
    Fall(game);
    game.Tap("GiveUpButton");
    AwaitAndSnap(game, "gameOverUI", "result_floor_reward");
    TapAndSnap(game, "ClaimButton", "result_floor_reward_claimed");
}

TOUR_STOP(result_won) {
    // Only the last level is left to win, so this victory leads to the final screen and afterwards
    // to a completed map.
    MarkStagesCleared(game, GameManager::kLastLevel - 1);
    game.saves.guarded.SetInt(PlayerKey("floorReward"), 9);
    ReachHome(game);
    EnterRun(game);
    TakeLastStairs(game);
    AwaitAndSnap(game, "GameWinTransfer", "result_transfer");
    AwaitAndSnap(game, "finalUI", "result_final");
    TapAndSnap(game, "ContinueButton", "result_won");
    game.Tap("HomeButton");
    AwaitHome(game);
    Snap("map_complete");
}

TOUR_STOP(result_endless) {
    // Twenty cleared stages open the endless mode, which the home stop shows locked.
    MarkStagesCleared(game, 20);
    // A saved endless floor makes the button offer to resume. StartOverButton turns that down, and
    // SetOut then begins a new run.
    game.saves.plain.SetInt(PlayerKey("Level99"), 30);
    ReachHome(game);
    Snap("home_endless_open");
    TapAndSnap(game, "EndlessButton", "home_endless_resume");
    game.Tap("StartOverButton");
    SetOut(game);
    Fall(game);
    game.Tap("GiveUpButton");
    // The endless mode has a results screen of its own, with a name different from gameOverUI.
    AwaitAndSnap(game, "gameoverUI_Level99", "result_endless");
}
