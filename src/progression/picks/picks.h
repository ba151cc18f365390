// The fifteen picks by which the hero of the endless mode grows stronger, numbered from 1.
#pragma once

#include <string>

class HeroCard;

namespace Picks {

constexpr int kCount = 15;

// An id that names no pick does nothing, and has no text.
void Apply(int id, HeroCard& hero);
// What taking the pick that many times gives, in the player's language.
std::string Describe(int id, int times = 1);

}  // namespace Picks
