/*
 * The pulse is counted in updates, not seconds, so its pace follows the update rate.
 */
#include "screens/startup/text_anim.h"

#include "board/game_manager.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace {

constexpr int kHalfCycleSteps = 60;
constexpr float kCloseDelay = 0.35f;

}  // namespace

void TextAnim::Update() {
    if (Input::PointerUp()) {
        GameManager::instance->transition->Show();
        StartSequence(ChangeAnim());
    }
    Object().Get<Text>().color.a += isAdd ? colorV3.a : -colorV3.a;
    // True on the 61st update, so each half cycle takes 61 steps, or 122/255 of alpha.
    if (++timer > kHalfCycleSteps) {
        timer = 0;
        isAdd = !isAdd;
    }
}

Sequence TextAnim::ChangeAnim() {
    co_await Seconds(kCloseDelay);
    StartUI->Hide();
}
