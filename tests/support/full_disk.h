// A disk that takes no more bytes, for tests of failed writes.
#pragma once

#include <sys/resource.h>

#include <csignal>

// While it lives, no file of this process can take another byte.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit none{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual{};
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};
