// What the materials make of a picture.
#pragma once

#include "engine/scene/draw_list.h"
#include "platform/render/raster.h"

// White wherever the picture is.
Raster Silhouette(const Raster& picture);

Raster Grayed(const Raster& picture);

// Gray, with everything but the darkest lines lifted towards white.
Raster Bleached(const Raster& picture);

// Larger by `width` on every side, with a rim on the sides that the style asks for.
Raster Outlined(const Raster& picture, const OutlineStyle& style, int width);
