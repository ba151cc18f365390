/*
 * Lowers the face by a fixed depth on a press and lifts it once, whichever of release, cancel or
 * disable comes first.
 */
#include "engine/ui/button.h"

#include "engine/scene/scene_object.h"

namespace {

constexpr float kSinkDepth = 3;

}  // namespace

void Button::OnPress(const PointerEvent&) {
    if (!std::exchange(held, true) && face) face->localPosition.y -= kSinkDepth;
    onPress.Emit();
}

void Button::Rise() {
    if (!std::exchange(held, false)) return;
    if (face) face->localPosition.y += kSinkDepth;
    onRelease.Emit();
}
