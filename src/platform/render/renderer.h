// Turns draw lists into pixels, in software. The window and the tests get the very same picture.
#pragma once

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
    // A picture that stands alone: everything is sharp at once, however long that takes.
    const Raster& DrawStill(DrawList list, Pixel size);

    // From now on, a frame with much that is new shows the rest a frame later rather than stall the game.
    void KeepPace() { keepsPace = true; }

    const Raster& Frame() const { return compositor.Frame(); }
    const PaintingCache& Paintings() const { return paintings; }

private:
    std::vector<PixelBox> Compose(DrawList list, Pixel size, bool isStill);
    Patch PatchOf(const DrawItem& item, const FillShape& shape);
    Patch PatchOf(const DrawItem& item, const SpriteShape& shape);
    Patch PatchOf(const DrawItem& item, const TextShape& shape);
    Patch PatchOf(const Motif& motif);

    AssetFiles& assets;
    Typeface& typeface;
    PaintingCache paintings;
    Compositor compositor{Pixel(1)};
    DrawList drawn;
    bool keepsPace = false;
    std::set<std::string_view> missingPictures;
};
