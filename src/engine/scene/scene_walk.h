// Visits the graphics that are shown, in the order of the tree. Drawing and hit-testing both go this
// way, so what is pressed is always what is seen.
#pragma once

#include <functional>

#include "engine/scene/graphic.h"

void ForEachGraphic(DrawList& list, const std::function<void(Graphic&, const DrawContext&)>& visit);
