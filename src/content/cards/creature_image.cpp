#include "content/cards/creature_image.h"

namespace {

constexpr float kFlashStrength = 0.72f;
constexpr float kDyeStrength = 0.32f;
constexpr float kDyePaleness = 0.55f;

}  // namespace

void CreatureImage::Draw(const DrawContext& context) const {
    const bool flashes = material == Material::Flash;
    if (!flashes && (material != Material::Normal || color == kWhite)) return Image::Draw(context);

    const auto lay = [&](Material coat, Color tint) {
        context.Add(SpriteShape{.sprite = sprite, .material = coat}, context.rect, tint);
    };
    if (flashes) {
        lay(Material::Normal, kWhite);
        lay(Material::Flash, kWhite.WithAlpha(kFlashStrength));
    } else {
        lay(Material::Gray, Mix(color, kWhite, kDyePaleness));
        lay(Material::Flash, color.WithAlpha(kDyeStrength));
    }
}
