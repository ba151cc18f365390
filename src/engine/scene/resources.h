// Templates, materials, clips, sprites and data, found by path.
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/sprite.h"

// The contents of a data file.
struct DataAsset {
    std::string bytes;
};

class Resources {
public:
    // A Template, a Material or an AnimationClip.
    void Register(std::string path, std::any resource) { registered[std::move(path)] = std::move(resource); }

    // What is registered there, else the Sprite or DataAsset shipped there, else an empty value.
    std::any Load(std::string_view path) const;
    std::vector<Sprite> LoadSprites(std::string_view folder) const;

private:
    std::map<std::string, std::any, std::less<>> registered;
};
