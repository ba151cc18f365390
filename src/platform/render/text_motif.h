// Outlined text as a motif. Its unit is the em, measured from the pen of the first glyph.
#pragma once

#include "engine/scene/draw_list.h"
#include "platform/render/motif.h"

class Typeface;

// The run must have a glyph.
Motif TextMotif(const DrawItem& item, const TextShape& shape, Typeface& typeface);
