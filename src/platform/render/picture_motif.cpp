/*
 * Builds motifs for pictures and plain boxes: a placement on the screen, a key, and a function
 * that paints the pixels once a scale is known. PictureMotif moves mirroring out of the placement
 * and into the painting, then puts what shapes the pixels into the key. Its paint function slices
 * or rasterises the picture, puts it in its material and mirrors it last, working from copies of
 * the shape and the file name.
 */
#include "platform/render/picture_motif.h"

#include <algorithm>
#include <array>

#include "engine/base/files.h"
#include "platform/render/materials.h"
#include "platform/render/svg.h"

namespace {

constexpr Box kWholeBox{Vec2(0), Vec2(1)};
constexpr float kRimShare = 0.03f;  // of the picture's shorter side

Motif BoxMotif(const DrawItem& item) {
    const Vec2 size = item.box.Size();
    // Lays the unit square on the box with y turned over: (0, 0) goes to (min.x, max.y) and (1, 1)
    // to (max.x, min.y).
    const Affine toBox{{size.x, 0}, {0, -size.y}, {item.box.min.x, item.box.max.y}};
    const Affine toScreen = Straightened(item.toScreen * toBox);
    // Rounding up keeps the size the same wherever the picture stands, and leaves no gap between tiles.
    return {.toScreen = toScreen, .sharpScale = WholeSize(ScaleOf(toScreen)), .tint = item.color};
}

// Turns an axis that points backwards around, and tells whether it did.
bool Unmirror(Vec2& axis, Vec2& origin) {
    // An aligned axis has one component that is not zero, so the sum has its sign. Starting from
    // the far end covers the same stretch: origin 10 with axis -4 becomes origin 6 with axis 4.
    if (axis.x + axis.y >= 0) return false;
    origin += axis;
    axis = -axis;
    return true;
}

Raster NineSliced(std::string_view svg, Vec2 border, Vec2 boxSize, Pixel size) {
    // Corners shrink alike in both directions, so that round ones stay round.
    float shrink = 1;
    for (const int axis : {0, 1}) {
        // Two borders of 30 in a box of 40 give 40 / 60, so each corner shrinks to 20 and they
        // just meet.
        if (border[axis] > 0) shrink = std::min(shrink, boxSize[axis] / (2 * border[axis]));
    }
    const Vec2 scale = Vec2(size) / boxSize * shrink;
    Pixel sourceSize = glm::max(Rounded(SvgSize(svg).value_or(Vec2(1)) * scale), Pixel(1));
    for (const int axis : {0, 1}) {
        // Without a border nothing is cut on this axis, so the picture is drawn at its final
        // length and needs no stretching.
        if (border[axis] <= 0) sourceSize[axis] = size[axis];
    }
    const Raster source = RasteriseSvg(svg, sourceSize);
    // The first limit leaves the source a middle of at least one pixel to stretch: a width of 9
    // allows corners of 4. The second keeps opposite corners from overlapping in the target.
    const Pixel corner = glm::min(Rounded(border * scale), glm::min((sourceSize - 1) / 2, size / 2));

    const auto piece = [corner](Pixel whole, int column, int row) {
        const std::array cuts{Pixel(0), corner, whole - corner, whole};
        return PixelBox{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
    };
    Raster sliced(size);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Corners have the same size in both rasters, so they are not scaled. Stretch skips
            // the pieces that are empty.
            sliced.Stretch(source, piece(sourceSize, column, row), piece(size, column, row));
        }
    }
    return sliced;
}

Painting InMaterial(const Raster& raster, const SpriteShape& shape) {
    switch (shape.material) {
        case Material::Flash:
            return {Silhouette(raster), kWholeBox};
        case Material::Gray:
            return {Grayed(raster), kWholeBox};
        case Material::Bleached:
            return {Bleached(raster), kWholeBox};
        case Material::Outline: {
            const Vec2 size = raster.Size();
            // A shorter side of 100 pixels gives a rim of 3; one of 20 gives 0.6, which WholeSize
            // raises to 1.
            const int rim = WholeSize(Vec2(std::min(size.x, size.y) * kRimShare)).x;
            const Vec2 margin = static_cast<float>(rim) / size;
            // The box grows by the rim in units of the picture: 3 pixels on 100 make it run from
            // -0.03 to 1.03. Being even on both sides, it still fits once the raster is mirrored.
            return {Outlined(raster, shape.outline, rim), {-margin, 1.f + margin}};
        }
        default:
            return {raster, kWholeBox};
    }
}

}  // namespace

Motif PictureMotif(const DrawItem& item, const SpriteShape& shape, std::string svgFile) {
    Motif motif = BoxMotif(item);
    // Mirroring is painted in, because laying a painting on backwards is many times slower.
    const bool aligned = IsAxisAligned(motif.toScreen);
    const bool flipX = aligned && Unmirror(motif.toScreen.xAxis, motif.toScreen.origin);
    const bool flipY = aligned && Unmirror(motif.toScreen.yAxis, motif.toScreen.origin);
    const bool sliced = shape.border != Vec2(0);
    const Vec2 boxSize = glm::abs(item.box.Size());

    KeyMaker key;
    key.Add(shape.sprite.Path(), shape.material, flipX, flipY);
    // Only slicing makes the pixels depend on the proportions of the box, so other pictures keep
    // the same key whatever their box measures.
    if (sliced) key.Add(shape.border.x, shape.border.y, boxSize.x, boxSize.y);
    if (shape.material == Material::Outline) {
        const OutlineStyle& rim = shape.outline;
        key.AddColor(rim.color).Add(rim.top, rim.bottom, rim.left, rim.right);
    }
    motif.key = key.Key();
    motif.paintsOnAnyThread = true;
    motif.paint = [=, file = std::move(svgFile)](Vec2 scale) {
        const std::string svg = ReadFile(file).value_or("");
        const Pixel size = WholeSize(scale);
        const Raster plain = sliced ? NineSliced(svg, shape.border, boxSize, size) : RasteriseSvg(svg, size);
        Painting painting = InMaterial(plain, shape);
        painting.raster = painting.raster.Mirrored(flipX, flipY);
        return painting;
    };
    return motif;
}

// Paints plain white and leaves the colour to the tint, so nothing about the item needs to go into
// the key.
Motif FillMotif(const DrawItem& item) {
    Motif motif = BoxMotif(item);
    motif.paint = [](Vec2 scale) {
        Raster white(WholeSize(scale));
        white.Fill(white.Bounds(), kWhite);
        return Painting{white, kWholeBox};
    };
    return motif;
}
