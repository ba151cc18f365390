/*
 * Switches images between the grey and the default material, which it gets by path through the
 * cache, and turns hexadecimal text into colours.
 */
#include "framework/tools/color_tools.h"

#include "engine/ui/image.h"
#include "framework/tools/cache_module.h"
#include "framework/tools/parsing.h"

namespace RVFramework::ColorTools {

void SetImageGray(Image& image, bool gray) {
    const char* path = gray ? kGrayMaterial : kDefaultMaterial;
    // Falls back to the normal material, even for grey, when the path yields none.
    image.material = CacheModule::Instance().Load<Material>(path).value_or(Material::Normal);
}

void SetGray(SceneObject& go, bool gray) {
    for (Image* image : go.FindAll<Image>()) {
        SetImageGray(*image, gray);
    }
}

Color ToColor(std::string_view colorName) {
    const auto argb = ParseInteger<std::uint32_t>(colorName, 16);
    // The top byte is the alpha: "80FF0000" gives 128 / 255, about 0.5.
    return Color::Hex(argb, static_cast<float>(argb >> 24) / 255);
}

}  // namespace RVFramework::ColorTools
