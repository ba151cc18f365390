/*
 * Draws a sprite or a plain box, and shows a partial fill by narrowing the clip.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace {

OutlineStyle OutlineOf(const MaterialValues& values) {
    const auto read = [&values](std::string_view name) {
        const auto found = values.find(name);
        // A value that is not set reads as 1, which means a white outline on all four sides.
        return found == values.end() ? Vec4(1) : found->second;
    };
    const Vec4 color = read("_OutlineColor");
    return {Color{color.x, color.y, color.z, color.w}, read("_Top").x != 0, read("_Bottom").x != 0,
            read("_Left").x != 0, read("_Right").x != 0};
}

Box FilledPart(Box rect, Image::FillFrom from, float amount) {
    // A width of 200 filled to 0.25 from the left misses 150, so max.x drops by 150. Negative
    // amounts count as 0.
    const Vec2 missing = rect.Size() * (1 - std::max(amount, 0.f));
    if (from == Image::FillFrom::Left) rect.max.x -= missing.x;
    if (from == Image::FillFrom::Top) rect.min.y += missing.y;
    return rect;
}

}  // namespace

void Image::Draw(const DrawContext& context) const {
    DrawContext part = context;
    if (fillAmount < 1) {
        // The rectangle itself stays whole, so the picture is cut off and not squeezed.
        part.clip = part.clip.Intersection(part.toScreen.Apply(FilledPart(part.rect, fillFrom, fillAmount)));
    }
    if (!sprite) return part.Add(FillShape{}, part.rect, color.Faded(FadeAlpha()));

    SpriteShape shape{sprite, border, material};
    if (material == Material::Outline) shape.outline = OutlineOf(materialValues);
    part.Add(shape, part.rect, color.Faded(FadeAlpha()));
}
