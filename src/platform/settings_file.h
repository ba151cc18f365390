// Reads the settings file: a flat JSON object of flags, whole numbers, texts and lists of texts.
#pragma once

#include <string>

#include "engine/ports/settings.h"

// Throws Failure, with a line fit for the player, when the file is missing or malformed, or names a
// setting that the game does not have or gives one a value of the wrong kind. A setting left out reads as
// empty, false or 0.
Settings LoadSettings(const std::string& path);
