// A creature's picture, which stays recognisable under the tints and flashes that the rules give it.
#pragma once

#include "engine/ui/image.h"

// A plain Image multiplies by its colour, which turns a green slime black under magenta, and its flash is a
// white blot. This one is bleached for both, and keeps its lines.
class CreatureImage : public Image {
public:
    using Image::Image;

    void Draw(const DrawContext& context) const override;
};
