// The way to the story dialogues, by real taps.
#pragma once

#include "play/journey.h"

constexpr int kDialogues = 5;

// From the home screen, until the chosen stage's narration has begun.
inline void SetOutForDialogue(Game& game) {
    for (const char* button : {"StartButton", "WarriorButton", "GoButton"}) {
        game.Tap(button);
        game.Wait(0.25f);
    }
}

// From the launch to the narration of dialogue 1 to 5.
inline void OpenDialogue(Game& game, int number) {
    constexpr int kStagesPerRegion = 8;
    MarkStagesCleared(game, (number - 1) * kStagesPerRegion);
    ReachHome(game);
    SetOutForDialogue(game);
}
