// A picture over its object's rectangle, or a box of plain colour when it has none.
#pragma once

#include "engine/scene/graphic.h"

class Image : public Graphic {
public:
    // The edge from which a partly filled image is shown.
    enum class FillFrom { Left, Top };

    explicit Image(Sprite sprite = {}) : sprite(sprite) {}

    void Draw(const DrawContext& context) const override;

    Sprite sprite;
    Vec2 border{0};  // of a nine-sliced picture, in its own pixels
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
    Material material = Material::Normal;
    MaterialValues materialValues;
};
