// What the tutorial tells the player, step by step.
#pragma once

#include <string>
#include <vector>

// In the player's language: eight texts for the board, then seven for the home screen.
std::vector<std::string> TutorialTexts();
