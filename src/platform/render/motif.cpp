/*
 * Tidies transforms that are upright but for rounding, and mixes values into keys that depend on
 * their order.
 */
#include "platform/render/motif.h"

#include <cmath>

Affine Straightened(Affine toScreen) {
    constexpr float kLeastSlope = 1e-4f;
    if (std::abs(toScreen.xAxis.y) < std::abs(toScreen.xAxis.x) * kLeastSlope) toScreen.xAxis.y = 0;
    if (std::abs(toScreen.yAxis.x) < std::abs(toScreen.yAxis.y) * kLeastSlope) toScreen.yAxis.x = 0;
    return toScreen;
}

void KeyMaker::Mix(std::uint64_t value) {
    constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15;
    // The 1 lets even a zero change an empty key.
    key = (key + value + 1) * kGoldenRatio;
    key ^= key >> 32;
}
