// The base of every component that is seen.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/draw_list.h"

// Where a graphic is being drawn.
struct DrawContext {
    DrawList& list;
    Box rect;
    Affine toScreen;
    Box clip;
    int layer = 0;
    float opacity = 1;

    // Adds the item unless it cannot be seen.
    void Add(decltype(DrawItem::shape) shape, const Box& box, Color color) const;
};

class Graphic : public Component {
public:
    Color color = kWhite;
    // A press on its rectangle stops here and goes to the nearest handler on or above its object.
    bool blocksPointer = false;

    // An alpha of its own on top of the colour's, which moves in real time.
    void CrossFadeAlpha(float alpha, float seconds);
    float FadeAlpha() const { return fadeAlpha; }

    virtual void Draw(const DrawContext& context) const = 0;

private:
    float fadeAlpha = 1;
};
