// Picture files: SVG in, PNG out. All of it may run on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/raster.h"

// The width and height that the picture declares, or nothing when it is no SVG.
std::optional<Vec2> SvgSize(std::string_view svg);

// The picture stretched to exactly this size; transparent when it cannot be read.
Raster RasteriseSvg(std::string_view svg, Pixel size);

// Throws Failure when the file cannot be written.
void WritePng(const Raster& opaque, const std::string& path);
