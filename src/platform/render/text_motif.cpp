/*
 * Makes motifs of text, measured in font sizes from the pen of the first glyph. TextMotif builds
 * the key and the placement; when painted, Place fetches stencils and sets each pen on the pixel
 * grid, InkBounds measures them, and PaintText stamps them into one raster. Pens are relative and
 * the item's alpha is left to the tint, so moving or fading a text keeps its key.
 */
#include "platform/render/text_motif.h"

#include <algorithm>
#include <cmath>

#include "platform/text/typeface.h"

namespace {

// Pens stand on quarters of a pixel, which spaces letters evenly and still lets glyphs be reused.
constexpr float kPenSteps = 4;
constexpr float kSizeSteps = 64;

struct PlacedGlyph {
    std::shared_ptr<const GlyphStencils> stencils;
    Pixel pen;
    Color color;
};

float Quantised(float value, float steps) {
    return std::round(value * steps) / steps;
}

std::vector<PlacedGlyph> Place(const TextShape& shape, Color color, float size, Typeface& typeface) {
    const GlyphRun& run = *shape.run;
    const float pixelsPerUnit = size / run.fontSize;
    const float outline = Quantised(shape.outlineWidth * pixelsPerUnit, kSizeSteps);
    std::vector<PlacedGlyph> placed;
    for (const Glyph& glyph : run.glyphs) {
        // Spaces and control characters leave no ink, and the pens of later glyphs already include
        // their width.
        if (glyph.character <= U' ') continue;
        const Vec2 pen = (glyph.pen - run.glyphs.front().pen) * pixelsPerUnit;
        const float x = Quantised(pen.x, kPenSteps);
        // A pen at 2.3 moves to 2.25: the whole 2 places the stencil, and the 0.25 goes into the
        // request for it. A glyph thus needs at most four stencils across. The y is negated
        // because pens count upwards and pixels downwards.
        placed.push_back({typeface.Stencils({glyph.character, run.script, size, outline, x - std::floor(x)}),
                          Pixel(std::floor(x), std::round(-pen.y)), glyph.marked ? glyph.color : color});
    }
    return placed;
}

PixelBox InkBounds(const std::vector<PlacedGlyph>& glyphs) {
    PixelBox bounds;
    for (const PlacedGlyph& glyph : glyphs) {
        for (const Stencil* stencil : {&glyph.stencils->fill, &glyph.stencils->outline}) {
            bounds = bounds.Union(PixelBox::At(glyph.pen + stencil->offset, stencil->coverage.Size()));
        }
    }
    // Text without ink still gets one transparent pixel, since a raster needs a size.
    return bounds.IsEmpty() ? PixelBox{Pixel(0), Pixel(1)} : bounds;
}

Painting PaintText(const TextShape& shape, Color color, float size, Typeface& typeface) {
    const std::vector<PlacedGlyph> glyphs = Place(shape, color, size, typeface);
    const PixelBox bounds = InkBounds(glyphs);
    Raster text(bounds.Size());
    const auto stamp = [&](Raster& target, const PlacedGlyph& glyph, const Stencil& stencil, Color ink) {
        target.Stamp(stencil.coverage, glyph.pen + stencil.offset - bounds.min, ink);
    };
    // All outlines go under all fills, and as one shape, so that a translucent one is even.
    if (shape.outlineWidth > 0) {
        // Gathers the outlines as coverage and applies their colour once. Stamped one by one, two
        // overlapping outlines of alpha 0.5 would reach 0.75.
        Raster outlines(bounds.Size(), Raster::Format::Coverage);
        for (const PlacedGlyph& glyph : glyphs) {
            stamp(outlines, glyph, glyph.stencils->outline, kWhite);
        }
        text.Stamp(outlines, Pixel(0), shape.outlineColor);
    }
    for (const PlacedGlyph& glyph : glyphs) {
        stamp(text, glyph, glyph.stencils->fill, glyph.color.WithAlpha(1));
    }
    // Dividing by the size turns pixels back into font sizes: 32 pixels at size 16 cover 2.
    return {text, {Vec2(bounds.min) / size, Vec2(bounds.max) / size}};
}

}  // namespace

Motif TextMotif(const DrawItem& item, const TextShape& shape, Typeface& typeface) {
    const GlyphRun& run = *shape.run;
    const Vec2 firstPen = run.glyphs.front().pen;
    const Color color = item.color.WithAlpha(1);

    KeyMaker key;
    key.Add(run.fontSize, run.script, shape.outlineWidth).AddColor(shape.outlineColor).AddColor(color);
    Vec2 reach(0);
    for (const Glyph& glyph : run.glyphs) {
        const Vec2 pen = glyph.pen - firstPen;
        // Distances enter the key as whole 64ths, 1.5 as 96, so that tiny float differences do not
        // make a new key.
        key.Add(glyph.character, std::lround(pen.x * kSizeSteps), std::lround(pen.y * kSizeSteps));
        if (glyph.marked) key.AddColor(glyph.color);
        reach = glm::max(reach, glm::abs(pen));
    }

    const Affine toScreen =
        Straightened(item.toScreen * Affine{{run.fontSize, 0}, {0, -run.fontSize}, firstPen});
    // The extent adds one font size to the farthest pen, as room for the glyph itself. The
    // vertical scale serves both directions, because letters are painted at a single size.
    return {.key = key.Key(),
            .toScreen = toScreen,
            .extent = reach / run.fontSize + 1.f,
            .sharpScale = Vec2(Quantised(ScaleOf(toScreen).y, kSizeSteps)),
            .tint = kWhite.WithAlpha(item.color.a),
            .paint = [shape, color, &typeface](Vec2 scale) {
                // The shape is copied but the typeface only referred to, so it must outlive the
                // motif. A size of at least 1 keeps the divisions in PaintText away from zero.
                return PaintText(shape, color, std::max({scale.x, scale.y, 1.f}), typeface);
            }};
}
