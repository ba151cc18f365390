/*
 * Both texts run on fixed waits and destroy themselves at the end.
 */
#include "board/effects/floating_texts.h"

#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

Sequence ShowMessage::DropAndFade() {
    constexpr float kDrop = 0.3f;
    const float top = Object().localPosition.y;
    Tween::LocalMove(Object(), {0, top - kDrop, 1}, 0.4f);
    co_await Seconds(1);
    Tween::LocalMove(Object(), {0, top, 1}, 0.4f);
    Tween::Fade(Object(), 0, 0.3f).SetEase(Ease::InQuart);
    // Outlasts both the 0.4 s move and the 0.3 s fade.
    co_await Seconds(0.5f);
    Object().Destroy();
}

Sequence NotEnoughMoney::Rise() {
    const Vec3 from = Object().localPosition;
    // The target height is fixed at 1, wherever the text starts.
    Tween::LocalMove(Object(), {from.x, 1, from.z}, 0.2f);
    co_await Seconds(1);
    Object().Destroy();
}
