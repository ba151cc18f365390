// Keeps every resource that was loaded by path, and one resource bundle. Nothing is ever evicted.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/sprite.h"
#include "framework/modules/root_module.h"

namespace RVFramework {

class ResourceBundle;

class CacheModule : public Module<CacheModule> {
public:
    void Init() override {}

    // Empty, after logging an error, when the path names nothing. The miss is remembered too.
    std::any Load(const std::string& pathfile);

    // Also looks among the sprites of the path's folder. A miss is logged but not remembered.
    template <class T>
    std::optional<T> Load(const std::string& pathfile) {
        return As<T>(LoadTyped(pathfile, typeid(T)));
    }

    // A sprite that tests false, and no log, when there is none.
    Sprite LoadSprite(const std::string& pathfilePath);
    Sprite LoadSprite(const std::string& pathfile, const std::string& spriteName);

    void LoadBundle(const std::string& path);

    // A bundle's assets are DataAssets.
    template <class T>
    std::optional<T> LoadAsset(const std::string& assetName) const {
        return As<T>(BundledAsset(assetName));
    }

private:
    template <class T>
    static std::optional<T> As(const std::any& resource) {
        const T* typed = std::any_cast<T>(&resource);
        return typed ? std::optional<T>(*typed) : std::nullopt;
    }

    std::any LoadTyped(const std::string& pathfile, const std::type_info& type);
    std::any Cached(const std::string& key) const;
    void CacheSprites(const std::string& folder);
    std::any BundledAsset(const std::string& assetName) const;

    std::map<std::string, std::any> resourcesdict;
    std::shared_ptr<ResourceBundle> bundle;
};

}  // namespace RVFramework
