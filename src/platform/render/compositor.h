// Lays rasters and colours over each other into a frame, and redraws only where the result changes.
#pragma once

#include <optional>
#include <vector>

#include "platform/render/raster.h"

// A raster or a colour at its place on the screen.
struct Patch {
    PixelBox area;  // all that it touches
    Raster raster;  // without one, the area is filled
    Color color;    // of a fill; of a raster, only the alpha counts
    Pixel corner{0};
    std::optional<Affine> toRaster;  // for a raster that is not laid on pixel for pixel from `corner`

    bool operator==(const Patch&) const = default;
};

class Compositor {
public:
    explicit Compositor(Pixel size) : frame(size, Raster::Format::Opaque) {}

    // Makes the frame show these patches, from back to front, and tells which parts of it changed.
    std::vector<PixelBox> Show(std::vector<Patch> patches);
    const Raster& Frame() const { return frame; }

private:
    std::vector<PixelBox> Differences(const std::vector<Patch>& patches) const;
    void Redraw(const std::vector<PixelBox>& damage);
    void Lay(const Patch& patch, const PixelBox& area);

    Raster frame;
    std::vector<Patch> shown;
};
