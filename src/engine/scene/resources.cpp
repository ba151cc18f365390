/*
 * Resolves a path by trying registrations, then pictures, then data files, so a registration hides
 * an asset shipped under the same path.
 */
#include "engine/scene/resources.h"

#include "engine/ports/assets.h"
#include "engine/ports/ports.h"

std::any Resources::Load(std::string_view path) const {
    if (const auto found = registered.find(path); found != registered.end()) return found->second;
    Assets& assets = CurrentPorts().assets;
    if (assets.PictureSize(path)) return Sprite(path);
    if (auto bytes = assets.Data(path)) return DataAsset{std::move(*bytes)};
    return {};
}

std::vector<Sprite> Resources::LoadSprites(std::string_view folder) const {
    const std::vector<std::string> pictures = CurrentPorts().assets.PicturesIn(folder);
    // Each path becomes a Sprite through its constructor from strings.
    return {pictures.begin(), pictures.end()};
}
