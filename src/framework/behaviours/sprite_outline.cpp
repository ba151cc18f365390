/*
 * Copies the outline settings and the sprite's geometry into the image's material values.
 * LateUpdate calls UpdateProperties every frame, which compares them with the `current` fields,
 * the values written last, and writes only on a difference. A changed sprite or a field set
 * directly is therefore picked up without a call.
 */
#include "framework/behaviours/sprite_outline.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace {

Vec4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// Single values travel in x; a side that is on arrives as (1, 0, 0, 0).
Vec4 Number(float value) {
    return {value, 0, 0, 0};
}

}  // namespace

void SpriteOutline::Awake() {
    spriteRenderer = Object().Find<Image>();
    UpdateProperties();
}

void SpriteOutline::Reset() {
    // Looks the image up again, so one added after Awake is found too.
    spriteRenderer = Object().Find<Image>();
    if (spriteRenderer) spriteRenderer->material = material;
    UpdateProperties();
}

void SpriteOutline::SetOutlineColor(Color color) {
    outlineColor = color;
    UpdateProperties();
}

void SpriteOutline::UpdateProperties() {
    if (!spriteRenderer || !spriteRenderer->sprite) return;
    const Sprite sprite = spriteRenderer->sprite;
    const Vec4 rect(Vec2(0), sprite.Size());
    // `currentRect` starts as zeros, so the first sprite with a real size always gets past this
    // check.
    if (IsCurrent(rect, sprite.Pivot())) return;

    currentOutlineColor = outlineColor;
    currentRect = rect;
    currentPivot = sprite.Pivot();
    currentPixelsPerUnit = Sprite::kPixelsPerUnit;
    currentDirections = directions;
    WriteMaterialValues();
}

// Each value that WriteMaterialValues takes from a `current` field needs its comparison here, or a
// change to it alone would go unnoticed.
bool SpriteOutline::IsCurrent(const Vec4& rect, Vec2 pivot) const {
    return Approximately(ToVector(outlineColor), ToVector(currentOutlineColor)) && rect == currentRect &&
           Approximately(pivot, currentPivot) && currentPixelsPerUnit == Sprite::kPixelsPerUnit &&
           directions == currentDirections;
}

void SpriteOutline::WriteMaterialValues() {
    MaterialValues& values = spriteRenderer->materialValues;
    values["_RectPosSize"] = currentRect;
    values["_Pivot"] = Vec4(currentPivot, 0, 0);
    values["_PixelsPerUnit"] = Number(currentPixelsPerUnit);
    values["_OutlineColor"] = ToVector(IsEnabled() ? outlineColor : kTransparent);
    values["_Top"] = Number(directions.top);
    values["_Bottom"] = Number(directions.bottom);
    values["_Left"] = Number(directions.left);
    values["_Right"] = Number(directions.right);
}
