// The files shipped with the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

class Assets {
public:
    virtual ~Assets() = default;

    // The size that a picture such as "items/coin" declares for itself, or nothing when there is none.
    virtual std::optional<Vec2> PictureSize(std::string_view picture) = 0;
    // The pictures in a folder, each named with the folder: "items/bomb", "items/chest", ...
    virtual std::vector<std::string> PicturesIn(std::string_view folder) = 0;
    // The bytes of a data file, named without its extension: "data/StyleData".
    virtual std::optional<std::string> Data(std::string_view path) = 0;
};
