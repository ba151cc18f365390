// Small movements that keep a screen alive. Each takes the object's Animator for itself.
#pragma once

#include "engine/motion/animator.h"

namespace kit {

// Bobs up and down by a share of the object's height. It moves the pivot, so tweens of the position and
// the scale are free to go on. `phase`, from 0 to 1, keeps neighbours out of step.
Animator& Bob(SceneObject& object, float share = 0.06f, float seconds = 1, float phase = 0);

// Fades between dim and full.
Animator& Glow(SceneObject& object, float dimmest = 0.45f, float seconds = 1.2f);

// Rises into place whenever it is shown.
Animator& RiseIn(SceneObject& object);

// A face-down card that turns over on the trigger "FateOpen", in the state "FateCard": `back` is hidden and
// `front` shown when it stands on edge.
Animator& CardTurn(SceneObject& card, SceneObject& back, SceneObject& front);

}  // namespace kit
