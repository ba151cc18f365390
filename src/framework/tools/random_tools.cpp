/*
 * Draws integers from a generator made anew for each call and floats from the game's shared
 * source, so integer draws do not advance the shared sequence.
 */
#include "framework/tools/random_tools.h"

#include <stdexcept>

#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/ports/random.h"
#include "engine/scene/world_local.h"

namespace RVFramework::RandomTools {
namespace {

// Sets apart the seeds of draws within one tick of the clock.
struct Draws {
    std::uint32_t randomindex = 0;
};

}  // namespace

int GetRandomInt(int min, int max) {
    const auto ticks = static_cast<std::uint64_t>(CurrentPorts().device.Now().ticks);
    const auto low = static_cast<std::uint32_t>(ticks);
    const auto high = static_cast<std::uint32_t>(ticks >> 32);
    // The counter goes up with each call, even one that then throws for its bounds.
    SeededRandom random(low | (high + WorldLocal<Draws>().randomindex++));
    if (min > max) throw std::invalid_argument("min is greater than max");
    // Equal bounds give that bound, though `max` is otherwise excluded: 3 and 3 give 3, but 0 and
    // 10 give at most 9.
    return min == max ? min : random.Int(min, max - 1);
}

float Range(float from, float to) {
    return Random::Float(from, to);
}

}  // namespace RVFramework::RandomTools
