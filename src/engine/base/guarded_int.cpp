/*
 * Draws the random masks that hide guarded integers, and adds in 64 bits so that a sum can be
 * clamped before it is narrowed.
 */
#include "engine/base/guarded_int.h"

#include <algorithm>
#include <limits>
#include <random>

std::uint32_t GuardedInt::NextMask() {
    static std::minstd_rand masks(std::random_device{}());
    return static_cast<std::uint32_t>(masks());
}

int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}
