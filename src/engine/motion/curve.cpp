/*
 * Finds the first key after the given time by binary search, so the keys must be sorted by time,
 * and eases towards it from the key before.
 */
#include "engine/motion/curve.h"

#include <algorithm>

#include "engine/base/geometry.h"

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Where two keys share a time the later one wins, and the divisor below stays above zero.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Key& before = after[-1];
    return Lerp(before.value, after->value,
                Eased(after->ease, (time - before.time) / (after->time - before.time)));
}
