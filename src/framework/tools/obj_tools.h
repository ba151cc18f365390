// Makes scene objects from templates named by path, and searches the hierarchy.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

class SceneObject;

namespace RVFramework::ObjTools {

// At the parent's origin and at its scale. Null, after logging an error, when there is no such template.
SceneObject* CreatePrefab(SceneObject& parent, const std::string& pathName);
// The same at a position in the world.
SceneObject* CreatePrefabTransformPos(SceneObject& parent, const std::string& pathName, Vec3 pos);

// The first descendant of that name, or null. An object's own children come before any deeper level.
SceneObject* FindChild(const SceneObject& trans, std::string_view name);
std::vector<SceneObject*> GetAllChild1(const SceneObject& trans);

Vec3 Worldpos2UIpos(Vec3 worldpos);

}  // namespace RVFramework::ObjTools
