// A number on a card swells for a moment whenever it changes.
#pragma once

#include "engine/motion/sequence.h"
#include "engine/scene/ref.h"

class SceneObject;

constexpr float kLabelRestScale = 0.3f;
constexpr float kLabelPulseScale = 0.5f;

// For the card to start: `StartSequence(LabelPulse(hpTextObj))`.
Sequence LabelPulse(Ref<SceneObject> label);
