/*
 * Turns pointer events into a knob position around a base. A press remembers its pointer and moves
 * both parts there, drags by that pointer move the knob, and its release brings both back to rest
 * and hides them.
 */
#include "framework/behaviours/dynamic_stick.h"

#include "engine/scene/scene_object.h"
#include "framework/events/notice_tool.h"

namespace RVFramework {

// With a radius of 50, a knob 30 to the right gives (0.6, 0). The radius must not be 0.
Vec2 RVdynamicstick::GetPos() const {
    return Vec2(stick->Position() - bg->Position()) / radius;
}

void RVdynamicstick::SetVisible(bool visible) {
    bg->SetActive(visible);
    stick->SetActive(visible);
}

void RVdynamicstick::UpdateStickAndBgPos(Vec2 worldpos) {
    bg->SetPosition(Vec3(worldpos, 0));
    stick->SetPosition(Vec3(worldpos, 0));
}

void RVdynamicstick::UpdateStickPos(Vec2 worldpos) {
    const Vec3 base(Vec2(bg->Position()), 0);
    // Goes from the base towards the pointer by at most `radius`: at 50, a pointer 200 away leaves
    // the knob 50 out, one 20 away is reached.
    stick->SetPosition(MoveTowards(base, Vec3(worldpos, 0), radius));
}

void RVdynamicstick::OnPress(const PointerEvent& touchInfo) {
    _is_controlling = true;
    _pointerId = touchInfo.pointerId;
    SetVisible(true);
    UpdateStickAndBgPos(touchInfo.position);
    NoticeTool::Broadcast(NoticeEnum::HANDLE_CONTROL, {true});
}

void RVdynamicstick::OnDrag(const PointerEvent& touchInfo) {
    if (touchInfo.pointerId == _pointerId) UpdateStickPos(touchInfo.position);
}

void RVdynamicstick::OnRelease(const PointerEvent& touchInfo) {
    _is_controlling = false;
    if (touchInfo.pointerId != _pointerId) return;
    NoticeTool::Broadcast(NoticeEnum::HANDLE_CONTROL, {false});
    UpdateStickAndBgPos(Vec2(rect->Position()));
    SetVisible(false);
}

}  // namespace RVFramework
