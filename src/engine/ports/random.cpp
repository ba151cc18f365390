/*
 * Turns a stream of mixed 64-bit numbers into bounded integers and floats, and passes the free
 * functions on to the running world's source.
 */
#include "engine/ports/random.h"

#include "engine/ports/ports.h"

// SplitMix64. The standard distributions are avoided because their results differ between libraries.
std::uint64_t SeededRandom::Next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}

int SeededRandom::Int(int lowest, int highest) {
    // Returns without drawing, so a range of one value does not shift the later numbers.
    if (highest <= lowest) return lowest;
    // Widened first, because the full int range has 2^32 values. Int(1, 6) counts 6, and a
    // remainder of 5 gives 6.
    const auto count = static_cast<std::uint64_t>(std::int64_t{highest} - lowest + 1);
    return static_cast<int>(lowest + static_cast<std::int64_t>(Next() % count));
}

float SeededRandom::Float(float lowest, float highest) {
    constexpr std::uint64_t kSteps = 1 << 24;
    // The remainder runs from 0 to 2^24, so both bounds can come up.
    return lowest + (highest - lowest) * (static_cast<float>(Next() % (kSteps + 1)) / kSteps);
}

int Random::Int(int lowest, int highest) {
    return CurrentPorts().random.Int(lowest, highest);
}

float Random::Float(float lowest, float highest) {
    return CurrentPorts().random.Float(lowest, highest);
}
