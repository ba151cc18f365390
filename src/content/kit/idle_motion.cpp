/*
 * Makes small movements out of pose functions, which set an object's properties from the clip's
 * time alone. Animate puts each clip into a new Animator as the state "Idle", and Wave gives the
 * swings their smooth way out and back. Bob and RiseIn take the rest position at the moment they
 * are called, so the object must be laid out before.
 */
#include "content/kit/idle_motion.h"

#include <cmath>

#include "engine/motion/ease.h"
#include "engine/scene/scene_object.h"

namespace kit {
namespace {

// From 0 up to 1 and back in one turn.
float Wave(float turns) {
    // The result is 0 at a whole turn, 0.5 at a quarter and 1 at half a turn, so a loop joins
    // without a jump.
    return (1 - std::cos(2 * kPi * turns)) / 2;
}

Animator& Animate(SceneObject& object, AnimationClip clip) {
    auto& animator = object.Add<Animator>();
    animator.AddState("Idle", std::move(clip));
    return animator;
}

}  // namespace

Animator& Bob(SceneObject& object, float share, float seconds, float phase) {
    const auto pose = [=, rest = object.pivot.y](SceneObject& bobbing, float time) {
        // In whole pixels where the object is measured in them, so that most steps change nothing.
        const float height = bobbing.size.y >= 1 ? bobbing.size.y : 100;
        // A lower pivot lifts the object. With a share of 0.06 and a height of 100 the top of the
        // swing is 6 pixels.
        bobbing.pivot.y = rest - std::round(share * Wave(time / seconds + phase) * height) / height;
    };
    return Animate(object, {seconds, true, pose});
}

Animator& Glow(SceneObject& object, float dimmest, float seconds) {
    // In shades too close to tell apart, so that most steps change nothing.
    constexpr float kShades = 20;
    const auto pose = [=](SceneObject& glowing, float time) {
        glowing.opacity = std::round(Lerp(1.f, dimmest, Wave(time / seconds)) * kShades) / kShades;
    };
    return Animate(object, {seconds, true, pose});
}

Animator& RiseIn(SceneObject& object) {
    constexpr float kSeconds = 0.2f;
    constexpr float kDistance = 28;
    const auto pose = [rest = object.localPosition.y](SceneObject& rising, float time) {
        rising.localPosition.y = rest - kDistance * (1 - Eased(Ease::OutBack, time / kSeconds));
    };
    return Animate(object, {kSeconds, false, pose});
}

Animator& CardTurn(SceneObject& card, SceneObject& back, SceneObject& front) {
    constexpr float kSeconds = 0.7f;
    constexpr float kLift = 0.12f;
    const auto pose = [back = Ref(back), front = Ref(front)](SceneObject& turning, float time) {
        const float turned = Eased(Ease::InOutQuad, time / kSeconds);
        const float lifted = 1 + kLift * Wave(turned);
        // The cosine runs from 1 through 0 to -1, so the card narrows to its edge at half time.
        // Without the absolute value the front would end up mirrored.
        turning.localScale = {std::abs(std::cos(kPi * turned)) * lifted, lifted, 1};
        back->SetActive(turned < 0.5f);
        front->SetActive(turned >= 0.5f);
    };
    // At time 0 the turning pose yields a face-down card of normal size, so Idle can share it.
    Animator& animator = Animate(card, {.pose = pose});
    animator.AddState("FateCard", {kSeconds, false, pose});
    animator.AddTrigger("FateOpen", "FateCard");
    return animator;
}

}  // namespace kit
