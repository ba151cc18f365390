// A recipe for scene objects. The object comes to life only after the recipe has run.
#pragma once

#include <functional>
#include <string>

#include "engine/base/geometry.h"

class SceneObject;

struct Template {
    std::string name;
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return build != nullptr; }
};

// A new object at a position in the world; at the top of it when there is no parent.
SceneObject& Instantiate(const Template& recipe, Vec3 position, SceneObject* parent = nullptr);

// A new child, placed as its recipe says.
SceneObject& Instantiate(const Template& recipe, SceneObject& parent);
