#include "content/cards/creature_image.h"

namespace {

constexpr float kDyePaleness = 0.35f;  // at full strength the poison's magenta is lost on a plum card

}  // namespace

void CreatureImage::Draw(const DrawContext& context) const {
    const bool flashes = material == Material::Flash;
    const bool dyed = material == Material::Normal && color != kWhite;
    if (!flashes && !dyed) return Image::Draw(context);
    context.Add(SpriteShape{.sprite = sprite, .material = Material::Bleached}, context.rect,
                flashes ? kWhite : Mix(color, kWhite, kDyePaleness));
}
