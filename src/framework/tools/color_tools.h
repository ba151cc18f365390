// Greys images out, and reads colours from text.
#pragma once

#include <string_view>

#include "engine/base/color.h"

class Image;
class SceneObject;

namespace RVFramework::ColorTools {

// The resource paths under which the game registers Material::Gray and Material::Normal.
constexpr const char* kGrayMaterial = "GrayMaterial";
constexpr const char* kDefaultMaterial = "Default UI Material";

void SetImageGray(Image& image, bool gray);
// Every image on the object and on its active descendants.
void SetGray(SceneObject& go, bool gray);

// From "AARRGGBB"; six digits therefore give a transparent colour. Throws on any other text.
Color ToColor(std::string_view colorName);

}  // namespace RVFramework::ColorTools
