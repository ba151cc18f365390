// Pictures as motifs: nine-sliced, mirrored and in their materials. Their unit is their whole box.
#pragma once

#include "engine/scene/draw_list.h"
#include "platform/render/motif.h"

Motif PictureMotif(const DrawItem& item, const SpriteShape& shape, std::string svgFile);

// For a box of plain colour that does not stand upright.
Motif FillMotif(const DrawItem& item);
