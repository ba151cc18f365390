// What a player expects a move to do: the rules from memory, with everything that is left to chance
// turned into unknown cards.
#pragma once

#include "play/soak/campaign/board_view.h"

namespace campaign {

// What a move has brought that the board no longer shows.
struct Gains {
    int kills = 0;
    int coins = 0;
    int chests = 0;
    int gambles = 0;  // steps onto unknown cards and fates
    bool bossSlain = false;
    bool shuffled = false;  // nothing can be foreseen after that
    bool climbed = false;
};

// The hero's move towards a cell of the board, and the world's turn.
Gains ImagineMove(BoardView& view, Direction direction);
// The warrior's first skill, which takes no turn.
void ImagineForging(BoardView& view);

}  // namespace campaign
