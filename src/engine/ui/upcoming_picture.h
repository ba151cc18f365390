// Announces a large picture that will soon fill its object's rectangle, so that it can be painted
// beforehand. It shows nothing itself, and is silent while that rectangle is far off the screen.
#pragma once

#include "engine/scene/graphic.h"

class UpcomingPicture : public Graphic {
public:
    explicit UpcomingPicture(Sprite sprite) : sprite(sprite) {}

    void Draw(const DrawContext& context) const override;

private:
    Sprite sprite;
};
