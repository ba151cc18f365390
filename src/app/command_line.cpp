/*
 * Turns the program's arguments into an Options value with CLI11. Each option is bound to an
 * optional, so one that was not given stays empty and the caller chooses the default.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "platform/desktop_device.h"
#include "platform/window/screen_shape.h"

std::optional<Options> ReadCommandLine(int argc, const char* const* argv) {
    Options options;
    std::optional<std::string> size;
    CLI::App app("Isle of Sixteen: a roguelike on four by four cards.", "sixteen");
    app.add_option("--data-dir", options.dataFolder,
                   "Keep the save here, not in ~/.local/share/isle-of-sixteen")
        ->type_name("DIR");
    app.add_option("--settings", options.settingsFile, "Read these settings, not the shipped ones")
        ->type_name("FILE");
    app.add_option("--size", size, "Open the window at this size, such as 540x960")->type_name("WxH");
    app.add_option("--seed", options.seed, "Draw the same random numbers every time")->type_name("N");
    app.set_version_flag("--version", "sixteen " + DesktopDevice::GameVersion());
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Help and version requests arrive here, and exit prints their text. Other parse errors
        // are not caught, so they reach the caller.
        app.exit(request);
        return std::nullopt;
    }
    if (size) options.windowSize = ParseWindowSize(*size);
    return options;
}
