/*
 * Start looks up both ends, and each update turns from one towards the other about a point below
 * their midpoint.
 */
#include "screens/widgets/move_curve.h"

#include <algorithm>
#include <cmath>

#include "board/effects/coin_fly.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace {

constexpr Vec3 kCentreDrop{0, 1, 0};

// Turns the direction at an even pace while the length changes evenly; unlike glm's, for any two lengths.
Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    constexpr float kNearlyParallel = 1e-6f;
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    const float area = glm::length(glm::cross(from, to));
    // Parallel, opposite or zero vectors have no single plane to turn in, and the divisions below
    // could be by zero.
    if (area < kNearlyParallel) return Lerp(from, to, t);

    const float angle = std::atan2(area, glm::dot(from, to));
    const Vec3 direction =
        from / fromLength * std::sin((1 - t) * angle) + to / toLength * std::sin(t * angle);
    return glm::normalize(direction) * Lerp(fromLength, toLength, t);
}

}  // namespace

void MoveCurve::Start() {
    t1 = FindWithTag(kCoinPosTag);
    t2 = Object();
}

void MoveCurve::Update() {
    const Vec3 from = t1->Position();
    const Vec3 to = t2->Position();
    // With the centre 1 below the midpoint, the path bows upwards, unless one end is straight
    // above the other.
    const Vec3 centre = (from + to) / 2.f - kCentreDrop;
    Object().SetPosition(centre + Slerp(from - centre, to - centre, std::min(Time::Now(), 1.f)));
}

void MoveCurve::OnContact(SceneObject& other) {
    if (other.tag != kCoinPosTag) return;
    Log::Debug("ooosoooos");
    Object().Destroy();
}
