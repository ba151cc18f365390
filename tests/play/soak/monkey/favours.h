// A monkey left to itself dies on the first floor. Favours carry it on to the bosses, the late floors and
// the cards that the generator never deals. Each leaves a board that the rules could have made.
#pragma once

#include <string>

#include "play/soak/monkey/dice.h"

class Game;

// While the board waits for input. Says what it did.
std::string GrantFavour(Game& game, Dice& dice);
