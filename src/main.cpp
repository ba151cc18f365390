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

// Paintings are large, come and go, and are made on many threads. Left to itself, the allocator would keep
// the room of every one that it has freed, and keep it once for each thread.
void KeepMemoryLean() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 256 << 10;  // bytes
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace

int main(int argc, char** argv) try {
    CatchSignals();
    KeepMemoryLean();
    if (const auto options = ReadCommandLine(argc, argv)) {
        DesktopGame(*options, InstallContent).Run([] { return interrupted.load(); });
    }
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "sixteen: {}\n", failure.what());
    return EXIT_FAILURE;
}
