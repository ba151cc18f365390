// The options that the program is started with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/render/raster.h"

struct Options {
    std::optional<std::string> dataFolder;
    std::optional<std::string> settingsFile;
    std::optional<Pixel> windowSize;
    std::optional<std::uint64_t> seed;
};

// Nothing when the help or the version was asked for, and has been printed. Throws for a bad option.
std::optional<Options> ReadCommandLine(int argc, const char* const* argv);
