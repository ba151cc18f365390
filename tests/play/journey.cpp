/*
 * Walks the game from launch to a board by tapping named objects and waiting for others to come or
 * go. TapThroughLogin builds on ReachTitle, and EnterRun hands over to SetOut and that to
 * AwaitBoard, so each can also be called alone from its own starting screen.
 */
#include "play/journey.h"

#include "board/game_manager.h"
#include "screens/map/level_button.h"
#include "screens/story/talk_manager.h"

namespace {

// Also satisfied at once by an object that has not appeared yet, so callers first wait for it or
// give it a step to show up.
void AwaitGone(Game& game, const std::string& name) {
    game.Await("the end of " + name, [&] { return !game.Find(name); });
}

// The skip button appears only after the narration has been tapped away.
void SkipDialogue(Game& game) {
    // Running out of taps is no error here: the wait for the hero's transition that follows in
    // AwaitBoard throws instead. The pauses alone add up to 40 times 0.25, or 10 seconds.
    constexpr int kMostTaps = 40;
    for (int taps = 0; taps < kMostTaps && !game.Find("UI_HeroTran"); ++taps) {
        const Ref<SceneObject> skip = TalkManager::instance->skipButton;
        if (skip->IsShown()) return game.Tap(*skip);
        game.Tap(game.device.ScreenSize() / 2.f);
        game.Wait(0.25f);
    }
}

}  // namespace

void MarkTutorialDone(Game& game) {
    game.saves.guarded.SetInt(PlayerKey("Tutorial"), 1);
}

void MarkStagesCleared(Game& game, int lastCleared) {
    PreferenceStore& store = game.saves.guarded;
    for (int stage = 1; stage <= lastCleared; ++stage) {
        store.SetInt(PlayerKey("Level", std::to_string(stage)), LevelButton::Cleared);
        store.SetInt(PlayerKey("Level+", std::to_string(stage) + "Box"), LevelButton::Collected);
    }
    // With lastCleared 0 the loop writes nothing and this unlocks stage 1. After the last stage
    // there is no next one to unlock.
    if (lastCleared < GameManager::kLastLevel) {
        store.SetInt(PlayerKey("Level", std::to_string(lastCleared + 1)), LevelButton::Unlocked);
    }
}

void ReachTitle(Game& game) {
    game.Await("the title", [&] { return game.Find("EnterButton"); });
}

void TapThroughLogin(Game& game) {
    ReachTitle(game);
    game.Tap("EnterButton");
    game.Await("the home screen", [] { return GameManager::instance->mainUI->IsShown(); });
    game.Step();
    AwaitGone(game, "transition");
}

void ReachHome(Game& game) {
    MarkTutorialDone(game);
    TapThroughLogin(game);
}

void EnterRun(Game& game, const std::string& heroButton) {
    game.Tap("StartButton");
    if (game.Find("ReadyButton")) game.Tap("ReadyButton");
    SetOut(game, heroButton);
}

void SetOut(Game& game, const std::string& heroButton) {
    game.Tap(heroButton);
    game.Wait(0.25f);
    game.Tap("GoButton");
    AwaitBoard(game);
}

void AwaitBoard(Game& game) {
    SkipDialogue(game);
    game.Await("the hero's transition", [&] { return game.Find("UI_HeroTran"); });
    AwaitGone(game, "UI_HeroTran");
    game.Wait(0.25f);
}

void AwaitHome(Game& game) {
    AwaitGone(game, "logo_Transition");
}
