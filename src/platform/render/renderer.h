// Turns draw lists into pixels, in software. The window and the tests get the very same picture.
#pragma once

#include <optional>
#include <set>

#include "engine/scene/draw_list.h"
#include "platform/render/compositor.h"
#include "platform/render/painting_cache.h"

class AssetFiles;
class Typeface;

class Renderer {
public:
    Renderer(AssetFiles& assets, Typeface& typeface) : assets(assets), typeface(typeface) {}

    // The next frame of a moving picture. Tells which parts of Frame changed.
    std::vector<PixelBox> Draw(DrawList list, Pixel size);
    // A picture that stands alone: everything in it is sharp at once.
    const Raster& DrawStill(DrawList list, Pixel size);

    const Raster& Frame() const { return compositor.Frame(); }
    const PaintingCache& Paintings() const { return paintings; }

private:
    struct Piece;

    std::vector<PixelBox> Compose(DrawList list, Pixel size, bool isStill);
    std::vector<Piece> ChoosePieces(const DrawList& list, const Box& screen);
    // Nothing where there is nothing to paint.
    std::optional<Motif> MotifOf(const DrawItem& item, const FillShape& shape);
    std::optional<Motif> MotifOf(const DrawItem& item, const SpriteShape& shape);
    std::optional<Motif> MotifOf(const DrawItem& item, const TextShape& shape);
    Patch PatchOf(const Piece& piece);

    AssetFiles& assets;
    Typeface& typeface;
    PaintingCache paintings;
    Compositor compositor{Pixel(1)};
    DrawList drawn;
    std::set<std::string_view> missingPictures;
};
