// A new player's way through the opening story and the tutorial, by tapping what is pointed at.
#pragma once

#include "board/game_manager.h"
#include "play/journey.h"
#include "play/run_fixture.h"
#include "play/sight.h"
#include "screens/story/backstory.h"

constexpr int kBoardSteps = 8;
constexpr int kTutorialSteps = 15;

// From the opening story to the tutorial's first instruction.
inline void BeginTutorial(Game& game) {
    game.WaitUntil([&] { return game.Find("CloseBackstory"); }, Backstory::kTellingSeconds + 1);
    game.Wait(0.3f);
    game.Tap("CloseBackstory");
    game.WaitUntil([&] { return game.Find("tutorialShadow") && !game.Find("UI_HeroTran"); });
    game.Wait(0.3f);
}

// The frame around the card or the control to tap next.
inline Box PointedAt(const Game& game) {
    return ScreenBox(
        game.Get(game.Find("tutorialShadow") ? "tutorialShadow/Pixels/Highlight" : "TutorialButton"));
}

// Also waits until the next step stands still.
inline void FollowPointer(Game& game) {
    game.Tap(PointedAt(game).Centre());
    WaitForInput(game);
    AwaitHome(game);
    game.Wait(0.6f);
}
