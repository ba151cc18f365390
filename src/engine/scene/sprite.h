// Pictures and the materials that they are drawn with.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

// Names a picture below the art folder, without its extension: "items/coin". Cheap to copy and compare.
class Sprite {
public:
    static constexpr float kPixelsPerUnit = 100;

    Sprite() = default;
    Sprite(std::string_view path);
    Sprite(const char* path) : Sprite(std::string_view(path)) {}
    Sprite(const std::string& path) : Sprite(std::string_view(path)) {}

    explicit operator bool() const { return path != nullptr; }
    std::string_view Path() const { return path ? std::string_view(*path) : std::string_view(); }
    std::string_view Name() const;  // without the folder
    // In the picture's own pixels; zero for a picture that does not exist.
    Vec2 Size() const;
    Vec2 Pivot() const { return Size() / 2.f; }

    bool operator==(const Sprite&) const = default;

private:
    const std::string* path = nullptr;
};

enum class Material {
    Normal,
    Flash,    // the silhouette in white
    Outline,  // with a rim; reads "_OutlineColor", "_Top", "_Bottom", "_Left" and "_Right"
    Gray,
    Bleached,  // nearly white but for its darkest lines, so that it takes any colour
};

// Values that one image hands its material. A number is the first component.
using MaterialValues = std::map<std::string, Vec4, std::less<>>;
