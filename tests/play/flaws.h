// Looks over the screen for what a player would notice as broken.
#pragma once

#include <string>
#include <vector>

class Game;

// One line for each flaw, naming its object: a text that does not fit, is too small or lacks a glyph, a
// missing picture or sound clip, a button off the screen, and every error in the log.
std::vector<std::string> FindFlaws(const Game& game);
