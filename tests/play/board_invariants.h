// What must be true of the board whenever it waits for the player.
#pragma once

#include <string>

// The first thing that is wrong, or nothing: every cell holds exactly one card, exactly on its middle; none
// is on its way out; the hero lives; the registries list just the cards on the board, each once.
// It may be asked after any step, since a board that is locked or not there has no faults.
std::string BoardFault();
