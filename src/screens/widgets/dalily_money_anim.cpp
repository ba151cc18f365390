/*
 * The scale changes by a fixed step per update, but the direction turns by elapsed time, every 1.2
 * seconds. While `isReady` is false both stand still.
 */
#include "screens/widgets/dalily_money_anim.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace {

constexpr float kSecondsEachWay = 1.2f;
constexpr Vec3 kGrowth{0.5f, 0.5f, 0};  // per step

}  // namespace

void DalilyMoneyAnim::Start() {
    instance = this;
    isAdd = true;
}

void DalilyMoneyAnim::Update() {
    if (!isReady) return;
    time += Time::Delta();
    if (time >= kSecondsEachWay) {
        isAdd = !isAdd;
        time = 0;
    }
    Object().localScale += isAdd ? kGrowth : -kGrowth;
}
