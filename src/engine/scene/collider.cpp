/*
 * Keeps the enabled colliders of a world in one list, which Probe searches from the newest and
 * triggers compare themselves with in LateUpdate.
 */
#include "engine/scene/collider.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/world_local.h"

namespace {

struct Colliders {
    std::vector<Collider*> enabled;  // oldest first
};

std::vector<Collider*>& Enabled() {
    return WorldLocal<Colliders>().enabled;
}

}  // namespace

Box Collider::Bounds() const {
    return Box::Around(Object().Position(), size);
}

void Collider::OnEnable() {
    Enabled().push_back(this);
}

void Collider::OnDisable() {
    std::erase(Enabled(), this);
    // Forgetting the contacts makes them count as new once the collider is enabled again.
    touching.clear();
}

void Collider::LateUpdate() {
    if (!isTrigger) return;
    const std::vector<Ref<Collider>> before = std::exchange(touching, {});
    for (Collider* other : Enabled()) {
        if (other != this && other->Bounds().Overlaps(Bounds())) touching.emplace_back(other);
    }
    auto* handler = Object().Find<ContactHandler>();
    // Loops over a copy, since OnContact may disable this collider and so clear `touching`.
    for (const Ref<Collider>& other : std::vector(touching)) {
        const bool isNew = std::find(before.begin(), before.end(), other) == before.end();
        if (handler && other && isNew) handler->OnContact(other->Object());
    }
}

SceneObject* Probe(Vec2 origin, float length) {
    SceneObject* leaving = nullptr;
    const std::vector<Collider*>& colliders = Enabled();
    for (auto collider = colliders.rbegin(); collider != colliders.rend(); ++collider) {
        Box reach = (*collider)->Bounds();
        // Stretching the box to the left equals casting the ray to the right: with a length of 3,
        // a box from x 4 to 6 becomes 1 to 6 and contains an origin at 2.
        reach.min.x -= length;
        if ((*collider)->isTrigger || !reach.Contains(origin)) continue;
        SceneObject& object = (*collider)->Object();
        if (!object.IsDoomed()) return &object;
        if (!leaving) leaving = &object;
    }
    return leaving;
}
