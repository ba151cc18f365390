/*
 * Finds the object under a screen position and tells its handlers how a press, click or drag goes
 * on. Press fixes two targets that the later calls rely on: the one that hears of the press, and
 * the nearest drag handler on or above the blocking graphic. Once a drag begins on a different
 * object the press is canceled, and Release or Cancel clears both targets. Callbacks run arbitrary
 * game code, so the state is updated before they are called wherever they could disturb it.
 */
#include "engine/input/pointer_router.h"

#include "engine/base/log.h"
#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_walk.h"
#include "engine/scene/time.h"

namespace {

constexpr double kDoubleTapSeconds = 0.3;
constexpr float kDoubleTapReach = 0.02f;  // of the screen's width

template <class Handler>
std::vector<Component*> HandlersOn(const SceneObject& object) {
    std::vector<Component*> handlers;
    for (const auto& component : object.Components()) {
        // The handler classes are not components, so the cast goes sideways to another base of the
        // same object. Stopped components do not count, which lets NearestWith pass on to the
        // parent.
        if (component->IsRunning() && dynamic_cast<Handler*>(component.get()))
            handlers.push_back(component.get());
    }
    return handlers;
}

// The object itself or the nearest above it that has such a handler.
template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    while (object && HandlersOn<Handler>(*object).empty()) {
        object = object->Parent();
    }
    return object;
}

template <class Handler, class... Parameters, class... Arguments>
void Tell(const Ref<SceneObject>& object, void (Handler::*callback)(Parameters...),
          const Arguments&... arguments) {
    if (!object) return;
    for (Component* component : HandlersOn<Handler>(*object)) {
        // Asked again because a handler called earlier in this loop may have stopped this one.
        if (!component->IsRunning()) continue;
        Log::Guarded([&] { (dynamic_cast<Handler&>(*component).*callback)(arguments...); });
    }
}

SceneObject* PressTarget(SceneObject* blocker, Vec2 position) {
    // A blocking graphic settles the matter: if nothing on or above it takes presses the answer is
    // null, and colliders behind it are not probed.
    if (blocker) return NearestWith<PressHandler>(blocker);
    return Camera::main ? Probe(Camera::main->ScreenToWorldPoint(position)) : nullptr;
}

}  // namespace

SceneObject* BlockerAt(Vec2 position) {
    const Vec2 pixel = FlipY(position);
    SceneObject* topmost = nullptr;
    int topLayer = 0;
    DrawList unused;
    ForEachGraphic(unused, [&](const Graphic& graphic, const DrawContext& context) {
        // Only a strictly lower layer loses, so within one layer the graphic visited last is on
        // top.
        if (!graphic.blocksPointer || (topmost && context.layer < topLayer)) return;
        if (!context.clip.Contains(pixel) || !context.toScreen.Apply(context.rect).Contains(pixel)) return;
        topmost = &graphic.Object();
        topLayer = context.layer;
    });
    return topmost;
}

SceneObject* PressTargetAt(Vec2 position) {
    return PressTarget(BlockerAt(position), position);
}

bool PointerRouter::Press(Vec2 position) {
    SceneObject* blocker = BlockerAt(position);
    SceneObject* target = PressTarget(blocker, position);
    // Reported as taken by the interface, but with no targets set, so the drag or release that
    // follows reaches nobody.
    if (IsStraySecondTap(target, position)) return true;

    pressed = target;
    dragged = NearestWith<DragHandler>(blocker);
    Tell(pressed, &PressHandler::OnPress, PointerEvent{.position = position});
    return blocker != nullptr;
}

// A button often opens or closes a panel, and the second half of a double tap is not meant for whatever
// has come to lie under the pointer.
bool PointerRouter::IsStraySecondTap(const SceneObject* target, Vec2 position) const {
    // A quick second tap on the same control is meant for it and goes through.
    if (!lastClick || lastClick->control == target) return false;
    const float reach = kDoubleTapReach * CurrentPorts().device.ScreenSize().x;
    // On a screen 1000 pixels wide, a tap 15 pixels away and 0.2 seconds later is stray; one 25
    // pixels away is not.
    return Time::Current().RealTime() - lastClick->time < kDoubleTapSeconds &&
           glm::distance(position, lastClick->position) < reach;
}

void PointerRouter::BeginDrag(Vec2 start) {
    if (!dragged) return;
    // A button inside a scrolling list loses its press here, while an object that handles both
    // keeps it.
    if (pressed != dragged) CancelPress();
    dragging = true;
    Tell(dragged, &DragHandler::OnDragBegin, PointerEvent{.position = start});
}

void PointerRouter::Drag(Vec2 position) {
    Tell(dragged, &DragHandler::OnDrag, PointerEvent{.position = position});
}

void PointerRouter::Release(Vec2 position) {
    // Emptied before any handler runs, so that this press cannot be ended twice.
    const Ref<SceneObject> released = std::exchange(pressed, nullptr);
    // A click needs the same target under the pointer at the end, and no drag, not even one on the
    // pressed object itself.
    const bool clicked = released && !dragging && released == PressTargetAt(position);
    // Noted before the handlers run, since they may close the very panel that BlockerAt has to
    // find. Clicks on colliders are not noted.
    if (clicked && BlockerAt(position)) lastClick = Click{released, position, Time::Current().RealTime()};
    Tell(released, &PressHandler::OnRelease, PointerEvent{.position = position});
    if (clicked) Tell(released, &PressHandler::OnClick);
    EndDrag();
}

void PointerRouter::Cancel() {
    CancelPress();
    EndDrag();
}

void PointerRouter::Wheel(Vec2 position, float notches) {
    // Goes by what lies under the pointer now, whatever is being pressed or dragged.
    Tell(NearestWith<DragHandler>(BlockerAt(position)), &DragHandler::OnWheel, notches);
}

void PointerRouter::CancelPress() {
    Tell(std::exchange(pressed, nullptr), &PressHandler::OnPressCanceled);
}

void PointerRouter::EndDrag() {
    const Ref<SceneObject> dropped = std::exchange(dragged, nullptr);
    // A press that never became a drag just forgets its drag target, without an OnDragEnd.
    if (std::exchange(dragging, false)) Tell(dropped, &DragHandler::OnDragEnd);
}
