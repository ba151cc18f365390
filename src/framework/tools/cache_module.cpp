/*
 * Loads resources through the current world and keeps them in one dictionary, keyed by path.
 * Sprites are loaded a folder at a time and stored as folder, slash and name, so typed loads and
 * sprite look-ups find each other's entries. Assets of the bundle go past the dictionary and are
 * read anew on each call.
 */
#include "framework/tools/cache_module.h"

#include <filesystem>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "framework/tools/resource_bundle.h"

namespace RVFramework {
namespace {

void LogMissing(const std::string& pathfile) {
    Log::Error(pathfile + "未找到");
}

}  // namespace

std::any CacheModule::Load(const std::string& pathfile) {
    // An empty result is stored as well, so a missing path is looked up once but logged on every
    // call.
    if (!resourcesdict.contains(pathfile))
        resourcesdict[pathfile] = World::Current().resources.Load(pathfile);
    std::any entry = Cached(pathfile);
    if (!entry.has_value()) LogMissing(pathfile);
    return entry;
}

// An entry already under this path is final, even an empty one left by Load: it is not looked up
// again, and a wrong type counts as missing.
std::any CacheModule::LoadTyped(const std::string& pathfile, const std::type_info& type) {
    if (!resourcesdict.contains(pathfile)) {
        std::any loaded = World::Current().resources.Load(pathfile);
        if (loaded.type() == type) {
            resourcesdict[pathfile] = std::move(loaded);
        } else if (const std::size_t slash = pathfile.rfind('/'); slash != std::string::npos) {
            // For "ui/icons/sword" this caches all sprites of "ui/icons", one of which may then
            // have the full path as its key.
            CacheSprites(pathfile.substr(0, slash));
        }
    }
    std::any entry = Cached(pathfile);
    if (entry.type() != type) LogMissing(pathfile);
    return entry;
}

Sprite CacheModule::LoadSprite(const std::string& pathfilePath) {
    const std::size_t slash = pathfilePath.rfind('/');
    if (slash == std::string::npos) return {};
    return LoadSprite(pathfilePath.substr(0, slash), pathfilePath.substr(slash + 1));
}

Sprite CacheModule::LoadSprite(const std::string& pathfile, const std::string& spriteName) {
    const std::string key = pathfile + "/" + spriteName;
    // A name that the folder lacks leaves no entry, so asking again loads the folder again.
    if (!resourcesdict.contains(key)) CacheSprites(pathfile);
    return As<Sprite>(Cached(key)).value_or(Sprite());
}

void CacheModule::LoadBundle(const std::string& path) {
    if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored)) {
        Log::Info("存在本地当前路径资源包");
        // A file that cannot be opened as a bundle still replaces the earlier one, while a path
        // without a file leaves it in place.
        bundle = ResourceBundle::Open(path);
        if (!bundle) Log::Error("Not a readable resource bundle: " + path);
    }
    Log::Info("资源包加载完毕");
}

std::any CacheModule::Cached(const std::string& key) const {
    const auto found = resourcesdict.find(key);
    return found == resourcesdict.end() ? std::any() : found->second;
}

void CacheModule::CacheSprites(const std::string& folder) {
    for (const Sprite sprite : World::Current().resources.LoadSprites(folder)) {
        resourcesdict[folder + "/" + std::string(sprite.Name())] = sprite;
    }
}

std::any CacheModule::BundledAsset(const std::string& assetName) const {
    std::optional<std::string> bytes = bundle ? bundle->Read(assetName) : std::nullopt;
    // The value is a DataAsset, so LoadAsset yields nothing for another type.
    return bytes ? std::any(DataAsset{std::move(*bytes)}) : std::any();
}

}  // namespace RVFramework
