// Reads the settings file: a flat JSON object of flags, whole numbers, texts and lists of texts.
#pragma once

#include <string>

#include "engine/ports/settings.h"

// Throws Failure, with a line fit for the player, when the file is missing or malformed.
Settings LoadSettings(const std::string& path);
