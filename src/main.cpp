// The program `sixteen`. Whatever keeps it from running ends it with one plain line.
#include <fmt/core.h>
#include <malloc.h>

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

// Paintings are large and are made on many threads. With a heap for each of those, the room that one has
// freed would be lost to the others.
void ShareOneHeap() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace

int main(int argc, char** argv) try {
    CatchSignals();
    ShareOneHeap();
    if (const auto options = ReadCommandLine(argc, argv)) {
        DesktopGame(*options, InstallContent).Run([] { return interrupted.load(); });
    }
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "sixteen: {}\n", failure.what());
    return EXIT_FAILURE;
}
