// Chooses the hero's next action by thinking a few turns ahead.
#pragma once

#include "play/soak/campaign/board_view.h"

namespace campaign {

struct Situation {
    bool lastFloor = false;  // its stairs win the stage, whatever state the hero is in
    int usualCoins = 1;      // on a coin card here
    int turnsOnFloor = 0;    // the longer a floor drags on, the more a player risks to end it
};

struct Plan {
    bool forgeFirst = false;
    Direction direction = Direction::Up;
};

Plan ChoosePlan(const BoardView& view, const Situation& situation, int turnsAhead);

}  // namespace campaign
