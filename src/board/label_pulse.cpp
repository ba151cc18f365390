#include "board/label_pulse.h"

#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float kScaleSeconds = 0.2f;
constexpr float kSwollenSeconds = 0.3f;

}  // namespace

Sequence LabelPulse(Ref<SceneObject> label) {
    Tween::Scale(*label, {kLabelPulseScale, kLabelPulseScale, 0}, kScaleSeconds);
    co_await Seconds(kSwollenSeconds);
    Tween::Scale(*label, {kLabelRestScale, kLabelRestScale, 0}, kScaleSeconds);
}
