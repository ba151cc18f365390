// A number on a card swells for a moment whenever it changes.
#pragma once

#include "engine/motion/sequence.h"
#include "engine/scene/ref.h"

class SceneObject;

constexpr float kLabelRestScale = 0.3f;
constexpr float kLabelPulseScale = 0.5f;

// In seconds.
struct PulseTiming {
    float scaling = 0.2f;
    float swollen = 0.3f;  // until it begins to shrink
};

// For the card to start: `StartSequence(LabelPulse(hpTextObj))`.
Sequence LabelPulse(Ref<SceneObject> label, PulseTiming timing = {});
