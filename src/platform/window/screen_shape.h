// The shape of the game's screen: portrait, from 9:16 to 9:21.
#pragma once

#include <string_view>

#include "platform/render/raster.h"

constexpr Pixel kSmallestWindow{180, 320};

// The part of a window that the game draws on. The rest is bars.
PixelBox ScreenIn(Pixel windowSize);

// Reads "540x960". Throws Failure for anything else, or a size that no window can have.
Pixel ParseWindowSize(std::string_view text);
