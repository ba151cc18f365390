// Areas of the world that can be probed for, pressed and touched.
#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

// For components that want to know when their object's trigger begins to touch another collider.
class ContactHandler {
public:
    virtual void OnContact(SceneObject& other) = 0;

protected:
    ~ContactHandler() = default;
};

// An upright box in world units around its object's position; scale and rotation leave it alone.
class Collider : public Component {
public:
    explicit Collider(Vec2 size, bool isTrigger = false) : size(size), isTrigger(isTrigger) {}

    Box Bounds() const;

    Vec2 size;
    const bool isTrigger;  // reports contacts, and is neither probed nor pressed

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LateUpdate() override;

    std::vector<Ref<Collider>> touching;
};

// The object whose collider a ray from `origin` meets within `length` along +x, or null. Where several
// overlap, the newest that is not about to be destroyed is preferred.
SceneObject* Probe(Vec2 origin, float length = 0);
