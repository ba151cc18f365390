/*
 * Converts between angles, rotations and directions, and turns one angle towards another in
 * limited steps. Each function depends on its arguments alone, and the results wrap at a full
 * turn.
 */
#include "framework/tools/angle_tools.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_trigonometric.hpp>

namespace RVFramework::AngleTools {
namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;
constexpr float kQuarterTurn = 90;
// A shorter vector counts as having no direction, which also keeps the division by its length away
// from zero.
constexpr float kShortestDirection = 1e-15f;

}  // namespace

float AngleToRadian(float angle) {
    return ToRadians(angle);
}

glm::quat AngleToRotation(float angle) {
    return glm::angleAxis(ToRadians(angle), Vec3(0, 0, 1));
}

float GetAngle(Vec2 v) {
    const float length = glm::length(v);
    // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp.
    const float fromAxis =
        length < kShortestDirection ? 0 : ToDegrees(std::acos(std::clamp(v.x / length, -1.f, 1.f)));
    // acos covers only the upper half, so a negative y mirrors it: (0, -1) gives 90, then 270.
    return v.y < 0 ? kFullTurn - fromAxis : fromAxis;
}

// Straight up and straight down are not left. The added turn lifts negative angles down to -360:
// -170 becomes 190, which is left.
bool IsLeft(float angle) {
    const float turned = std::fmod(angle + kFullTurn, kFullTurn);
    return turned > kQuarterTurn && turned < kFullTurn - kQuarterTurn;
}

float CalculateNewAngle(float a, float tara, float d) {
    // When the direct way is longer than half a turn, the smaller angle is raised by a full one.
    // From 350 to 10 with a step of 15, the target becomes 370, and 365 wraps to 5.
    float target = tara;
    if (tara - a > kHalfTurn) {
        a += kFullTurn;
    } else if (tara - a < -kHalfTurn) {
        target += kFullTurn;
    }
    if (a == target) return std::fmod(tara, kFullTurn);
    return std::fmod(a > target ? std::max(a - d, target) : std::min(a + d, target), kFullTurn);
}

}  // namespace RVFramework::AngleTools
