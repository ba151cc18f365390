// The program `sixteen`. Whatever keeps it from running ends it with one plain line.
#include <fmt/core.h>

#include <atomic>
#include <csignal>
#include <cstdlib>

#include "app/desktop_game.h"
#include "content/content.h"

namespace {

std::atomic<bool> interrupted = false;

// A request to end lets the step finish, so that everything is saved.
void CatchSignals() {
    for (const int request : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(request, [](int) { interrupted = true; });
    }
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead, and is tried again
}

}  // namespace

int main(int argc, char** argv) try {
    CatchSignals();
    if (const auto options = ReadCommandLine(argc, argv)) {
        DesktopGame(*options, InstallContent).Run([] { return interrupted.load(); });
    }
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "sixteen: {}\n", failure.what());
    return EXIT_FAILURE;
}
