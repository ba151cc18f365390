// Plays one run, from its first board back to the home screen.
#pragma once

#include "play/game.h"

namespace campaign {

struct RunResult {
    enum class Ending { Won, Died, Left };

    Ending ending = Ending::Left;
    int floor = 0;
    int turns = 0;
    int lowestHealth = 100;  // percent
    bool sawFinalPanel = false;
};

// The player leaves by the pause menu on reaching `leavingFloor`, or when a floor has become hopeless.
// Throws when the game stops answering.
RunResult PlayRun(Game& game, int turnsAhead, int leavingFloor);

}  // namespace campaign
