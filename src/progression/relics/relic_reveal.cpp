/*
 * Times the reveal of a drawn relic. PopUp keeps the relic tiny while the chest is seen, grows it
 * past its final size, lights it and lets it settle, while Close ends a reveal by hiding
 * everything.
 */
#include "progression/relics/relic_reveal.h"

#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"
#include "screens/ui_manager.h"

namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kFirstRevealSeconds = 2;

constexpr Vec3 kUnseen{0.001f, 0.001f, 1};
constexpr Vec3 kSmall{0.5f, 0.5f, 1};
constexpr Vec3 kOvershoot{1.1f, 1.1f, 1};
constexpr Vec3 kSettled{0.9f, 0.9f, 1};

}  // namespace

void HideRelicReveal() {
    UIManager::instance->lightEffect->Hide();
    UIManager::instance->openBoxEffect->Hide();
}

Sequence RelicsAnim::PopUp() {
    // A scale tween left from an earlier showing would fight the new one.
    Tween::Kill(Object(), Tween::Property::Scale);
    Object().localScale = kUnseen;
    co_await Seconds(kSecondsInChest);

    Object().localScale = kSmall;
    Tween::Scale(Object(), kOvershoot, kGrowSeconds);
    // Waits as long as the tween runs, so settling starts from the full overshoot.
    co_await Seconds(kGrowSeconds);

    UIManager::instance->lightEffect->Show();
    Tween::Scale(Object(), kSettled, kSettleSeconds);
}

Sequence OpenRelicsBox::Close() {
    co_await Seconds(kFirstRevealSeconds);
    HideRelicReveal();
}
