// Random numbers for the framework.
#pragma once

namespace RVFramework::RandomTools {

// From a generator seeded by the clock; `max` is excluded. Throws when `min` is greater than `max`.
int GetRandomInt(int min, int max);

// From the game's own random numbers; both bounds are included.
float Range(float from, float to);

}  // namespace RVFramework::RandomTools
