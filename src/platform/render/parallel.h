// Shares painting among the processor's cores.
#pragma once

#include <cstddef>
#include <functional>

// How many threads paint at once, the caller's among them.
std::size_t PaintingThreads();

// Does `work` once for each index below `count`, and returns when all is done. What it throws is passed on.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);
