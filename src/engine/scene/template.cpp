/*
 * Builds a dormant object from its recipe and then releases it, so that its callbacks begin with
 * everything in place.
 */
#include "engine/scene/template.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

SceneObject& Instantiate(const Template& recipe, Vec3 position, SceneObject* parent) {
    SceneObject& object = Lifecycle::Build(recipe, parent ? *parent : World::Current().Root());
    // Placed before Release, so Awake already sees this position.
    object.SetPosition(position);
    Lifecycle::Current().Release(object);
    return object;
}

SceneObject& Instantiate(const Template& recipe, SceneObject& parent) {
    SceneObject& object = Lifecycle::Build(recipe, parent);
    Lifecycle::Current().Release(object);
    return object;
}
