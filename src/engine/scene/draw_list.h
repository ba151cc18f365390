// One picture of the scene, as a list of things to draw from back to front.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/ports/fonts.h"
#include "engine/scene/sprite.h"

// A box of one colour.
struct FillShape {
    bool operator==(const FillShape&) const = default;
};

struct OutlineStyle {
    Color color = kWhite;
    bool top = true;
    bool bottom = true;
    bool left = true;
    bool right = true;

    bool operator==(const OutlineStyle&) const = default;
};

// A picture stretched over the box.
struct SpriteShape {
    Sprite sprite;
    // Nine-slicing: so many of the picture's own pixels at the sides, and at the top and bottom, are
    // drawn one to a unit of the box (smaller where the box is too small), and only the rest is stretched.
    Vec2 border{0};
    Material material = Material::Normal;
    OutlineStyle outline;

    bool operator==(const SpriteShape&) const = default;
};

struct Glyph {
    char32_t character = 0;
    Vec2 pen{0};  // on the baseline, in the coordinates of the box
    Color color;  // from markup
    bool marked = false;
};

// Laid-out text. It never changes, so its address tells whether the text did.
struct GlyphRun {
    std::vector<Glyph> glyphs;
    float fontSize = 0;  // the em, in units of the box
    Script script = Script::Simplified;
};

// Unmarked glyphs take the item's colour, marked ones their own with the item's alpha.
struct TextShape {
    std::shared_ptr<const GlyphRun> run;
    float outlineWidth = 0;  // in units of the box
    Color outlineColor;      // the item's alpha applies to it too

    bool operator==(const TextShape&) const = default;
};

struct DrawItem {
    std::variant<FillShape, SpriteShape, TextShape> shape;
    Box box;          // in the object's coordinates, y upwards; glyphs may reach beyond it
    Color color;      // multiplies the shape's own
    Affine toScreen;  // from those coordinates to pixels, y downwards from the top left corner
    Box clip;         // in pixels
    int layer = 0;

    bool operator==(const DrawItem&) const = default;
};

using DrawList = std::vector<DrawItem>;
