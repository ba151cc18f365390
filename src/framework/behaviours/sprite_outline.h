// Hands the outline material of its object's image a colour and the sides to outline, whenever they change.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/sprite.h"

class Image;

class SpriteOutline : public Component {
public:
    struct Directions {
        bool top = false;
        bool bottom = false;
        bool left = false;
        bool right = false;

        bool operator==(const Directions&) const = default;
    };

    Material material = Material::Outline;
    Color outlineColor = kWhite;
    Directions directions{true, true, true, true};

    Color OutlineColor() const { return outlineColor; }
    void SetOutlineColor(Color color);
    // Gives the image `material`. Whoever builds the object calls it, unless the image has it already.
    void Reset();
    // Does nothing while there is no image with a sprite.
    void UpdateProperties();

protected:
    void Awake() override;

private:
    void LateUpdate() override { UpdateProperties(); }
    bool IsCurrent(const Vec4& rect, Vec2 pivot) const;
    void WriteMaterialValues();

    Color currentOutlineColor = kTransparent;
    Vec4 currentRect{0};
    Vec2 currentPivot{0};
    float currentPixelsPerUnit = 0;
    Directions currentDirections;
    Ref<Image> spriteRenderer;
};
