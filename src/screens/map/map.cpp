/*
 * Slides the map with a tween and corrects its height afterwards in LateUpdate, so MoveTo may be
 * given a target outside the range.
 */
#include "screens/map/map.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"
#include "screens/map/level_button.h"

namespace {

constexpr float kScrollSeconds = 0.5f;

}  // namespace

void Map::MoveTo(Vec3 targetPos) {
    Tween::Move(Object(), targetPos, kScrollSeconds);
}

void Map::LateUpdate() {
    const float y = Object().Position().y;
    // A height of 5 is brought back to 1; x and z return to 0 as well.
    if (y < kLowest || y > kHighest) Object().SetPosition(Vec3(0, std::clamp(y, kLowest, kHighest), 0));
}

void LevelManager::Start() {
    instance = this;
    // Throws if the list is empty.
    levelButton.at(0)->Get<LevelButton>().ChooseLevel();
}
