/*
 * Builds scene objects by loading a template from the cache and instantiating it under a parent,
 * and finds descendants by a recursive name search.
 */
#include "framework/tools/obj_tools.h"

#include "engine/base/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/template.h"
#include "framework/tools/cache_module.h"

namespace RVFramework::ObjTools {

SceneObject* CreatePrefab(SceneObject& parent, const std::string& pathName) {
    const std::any resource = CacheModule::Instance().Load(pathName);
    // The pointer form of the cast gives null instead of throwing, for an empty resource as for
    // one of another type. The recipe points into `resource`, which must therefore outlive it.
    const auto* recipe = std::any_cast<Template>(&resource);
    if (!recipe) {
        Log::Error("未发现Prefab" + pathName);
        return nullptr;
    }
    SceneObject& made = Instantiate(*recipe, parent);
    // Set after instantiating, so these replace whatever local position and scale the template
    // brought along.
    made.localPosition = Vec3(0);
    made.localScale = Vec3(1);
    return &made;
}

SceneObject* CreatePrefabTransformPos(SceneObject& parent, const std::string& pathName, Vec3 pos) {
    SceneObject* made = CreatePrefab(parent, pathName);
    if (made) made->SetPosition(pos);
    return made;
}

SceneObject* FindChild(const SceneObject& trans, std::string_view name) {
    if (SceneObject* direct = trans.FindChild(name)) return direct;
    // Each child's whole subtree is searched before the next child. With A/B/x and C/x below
    // `trans`, the x under B is found first, although the other is nearer.
    for (const SceneObject* child : trans.Children()) {
        if (SceneObject* deeper = FindChild(*child, name)) return deeper;
    }
    return nullptr;
}

std::vector<SceneObject*> GetAllChild1(const SceneObject& trans) {
    return trans.Children();
}

Vec3 Worldpos2UIpos(Vec3 worldpos) {
    return Camera::main->WorldToScreenPoint(worldpos);
}

}  // namespace RVFramework::ObjTools
