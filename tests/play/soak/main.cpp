/*
 * Runs one soak subcommand and turns its report into an exit code. SoakCommand objects with static
 * lifetime add themselves to a list as they are constructed; main declares each to the parser,
 * remembers the runner of the chosen one and calls it once parsing is done.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <vector>

#include "play/soak/soak.h"

namespace {

std::vector<const SoakCommand*>& Commands() {
    // Built on first call, so a command constructed before this file's own globals still finds a
    // list.
    static std::vector<const SoakCommand*> commands;
    return commands;
}

int Conclude(const SoakReport& report) {
    fmt::print("{}\n", report.dump());
    return report.at("violations") == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

SoakCommand::SoakCommand(std::string name, std::string description, Declare declare)
    : name(std::move(name)), description(std::move(description)), declare(std::move(declare)) {
    Commands().push_back(this);
}

int main(int argc, char** argv) try {
    CLI::App app("Plays the game for a long time and reports what went wrong. The last line is JSON.");
    app.require_subcommand(1);
    SoakCommand::Run chosen;
    for (const SoakCommand* command : Commands()) {
        CLI::App* subcommand = app.add_subcommand(command->name, command->description);
        subcommand->callback([&chosen, run = command->declare(*subcommand)] { chosen = run; });
    }
    CLI11_PARSE(app, argc, argv);
    return Conclude(chosen());
} catch (const std::exception& failure) {
    fmt::print(stderr, "soak: {}\n", failure.what());
    return EXIT_FAILURE;
}
