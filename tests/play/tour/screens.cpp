// From the launch to the home screen, into a run, and its results.
#include "creatures/hero/hero_card.h"
#include "play/journey.h"
#include "play/run_fixture.h"
#include "play/tour.h"
#include "screens/map/level_button.h"

namespace {

void TapAndSnap(Game& game, std::string_view button, const std::string& picture) {
    game.Tap(button);
    game.Wait(0.4f);
    Snap(picture);
}

void AwaitAndSnap(Game& game, std::string_view object, const std::string& picture) {
    game.WaitUntil([&] { return game.Find(object); });
    game.Wait(0.6f);
    Snap(picture);
}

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
    HeroCard::instance->BeHit_Attack(999);
    game.Step();
}

}  // namespace

TOUR_STOP(startup) {
    MarkTutorialDone(game);
    game.Wait(0.6f);
    Snap("startup-logo");
    ReachTitle(game);
    Snap("startup-title");
    game.Tap("EnterButton");
    game.Wait(2);
    Snap("startup-opening");
    AwaitAndSnap(game, "transition", "startup-transition");
}

TOUR_STOP(home) {
    ReachHome(game);
    Snap("home");
    TapAndSnap(game, "EndlessButton", "home-endless-locked");
    game.Wait(3);
    TapAndSnap(game, "StoreButton", "home-store");
    TapAndSnap(game, "Offer4/PayButton", "home-message");
    game.Tap("Close");
    game.Wait(2);
    TapAndSnap(game, "SettingsButton", "home-settings");
    game.Tap("MusicButton");
    Snap("home-settings-music-off");
    TapAndSnap(game, "LanguageButton", "home-language");
}

TOUR_STOP(home_first_boss) {
    MarkStagesCleared(game, 3);
    game.saves.guarded.SetInt(PlayerKey("Level+", "3Box"), LevelButton::Waiting);
    game.saves.guarded.SetFloat(PlayerKey("Level", "4SliderValue"), 0.66f);
    ReachHome(game);
    Snap("home-first-boss");
    TapAndSnap(game, "Stage3/Chest", "home-reward");
    TapAndSnap(game, "CollectButton", "home-reward-flying");
    game.Wait(2);
    TapAndSnap(game, "StartButton", "home-boss-warning");
    TapAndSnap(game, "ReadyButton", "home-hero-choice");
    TapAndSnap(game, "FireButton", "home-hero-unlock");
    game.Tap("AdButton");
    game.Wait(3);
    TapAndSnap(game, "FireButton", "home-start-panel");
    game.Tap("GoButton");
    AwaitAndSnap(game, "UI_HeroTran", "home-hero-transition");
}

TOUR_STOP(result_lost) {
    MarkStagesCleared(game, 1);
    ReachHome(game);
    EnterRun(game);
    Fall(game);
    AwaitAndSnap(game, "UI_Relive", "result-revive");
    game.Tap("GiveUpButton");
    AwaitAndSnap(game, "gameOverUI", "result-lost");
}

TOUR_STOP(result_won) {
    MarkStagesCleared(game, GameManager::kLastLevel - 1);
    game.saves.guarded.SetInt(PlayerKey("floorReward"), 9);
    ReachHome(game);
    EnterRun(game);
    TakeLastStairs(game);
    AwaitAndSnap(game, "GameWinTransfer", "result-transfer");
    AwaitAndSnap(game, "finalUI", "result-final");
    TapAndSnap(game, "ContinueButton", "result-won");
    game.Tap("HomeButton");
    AwaitHome(game);
    Snap("result-map-complete");
}

TOUR_STOP(result_endless) {
    MarkStagesCleared(game, 20);
    game.saves.plain.SetInt(PlayerKey("Level99"), 30);
    ReachHome(game);
    Snap("result-endless-open");
    TapAndSnap(game, "EndlessButton", "result-endless-resume");
    game.Tap("StartOverButton");
    SetOut(game);
    Fall(game);
    game.Tap("GiveUpButton");
    AwaitAndSnap(game, "gameoverUI_Level99", "result-endless");
}
