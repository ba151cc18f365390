/*
 * Walks the shown objects from the root down, visiting an object's own running graphics before its
 * children. Rectangle, transform, layer, opacity and clip are derived from the parent's context on
 * the way, which avoids climbing the tree again for each object. Without a main camera nothing is
 * visited.
 */
#include "engine/scene/scene_walk.h"

#include "engine/ports/device.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

using Visitor = std::function<void(Graphic&, const DrawContext&)>;

void Walk(const SceneObject& object, const DrawContext& parent, const Visitor& visit) {
    DrawContext context{.list = parent.list,
                        .rect = object.RectIn(parent.rect),
                        .toScreen = parent.toScreen * object.ToParent(parent.rect),
                        .clip = parent.clip,
                        .layer = object.layer.value_or(parent.layer),
                        .opacity = parent.opacity * object.opacity};
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsRunning()) visit(*graphic, context);
    }
    // Narrowed only after the object's own graphics were visited, so it clips what lies below;
    // nested clips intersect.
    if (object.clipsChildren) context.clip = context.clip.Intersection(context.toScreen.Apply(context.rect));
    for (const SceneObject* child : object.Children()) {
        if (child->IsShown()) Walk(*child, context, visit);
    }
}

}  // namespace

void ForEachGraphic(DrawList& list, const Visitor& visit) {
    if (!Camera::main) return;
    const Box screen{Vec2(0), CurrentPorts().device.ScreenSize()};
    Walk(World::Current().Root(), {list, Box{}, Camera::main->WorldToPixels(), screen}, visit);
}
