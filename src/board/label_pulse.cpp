/*
 * Grows a label, waits, then shrinks it back.
 */
#include "board/label_pulse.h"

#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

Sequence LabelPulse(Ref<SceneObject> label, PulseTiming timing) {
    Tween::Scale(*label, {kLabelPulseScale, kLabelPulseScale, 0}, timing.scaling);
    // Counted from the start of growth: by default 0.1 seconds remain at full size.
    co_await Seconds(timing.swollen);
    Tween::Scale(*label, {kLabelRestScale, kLabelRestScale, 0}, timing.scaling);
}
