/*
 * Hands out indices from one shared counter to the calling thread and a few async helpers, so that
 * a slow index holds up only the thread that took it.
 */
#include "platform/render/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

std::size_t PaintingThreads() {
    constexpr std::size_t kMostThreads = 6;
    static const std::size_t cores = std::thread::hardware_concurrency();
    return std::clamp<std::size_t>(cores, 1, kMostThreads);
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto share = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            work(index);
        }
    };
    std::vector<std::future<void>> others;
    while (others.size() + 1 < std::min(count, PaintingThreads())) {
        others.push_back(std::async(std::launch::async, share));
    }
    share();
    // `get` rethrows what a helper threw. When `share` throws on this thread instead, the
    // destructors of the futures still wait for the helpers, which use the locals above.
    for (std::future<void>& other : others) {
        other.get();
    }
}
