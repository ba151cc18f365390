/*
 * Steps the object's scale by a fixed amount in each update and reverses the step once x passes a
 * limit.
 */
#include "screens/widgets/icon.h"

#include "engine/scene/scene_object.h"

namespace {

constexpr Vec3 kGrowth{0.0005f, 0.0005f, 0};
constexpr float kSmallest = 0.635f;
constexpr float kLargest = 0.665f;

}  // namespace

void Icon::Start() {
    addPos = kGrowth;
}

void Icon::Update() {
    Vec3& scale = Object().localScale;
    if (scale.x > kLargest || scale.x < kSmallest) addPos = -addPos;
    scale += addPos;
}
