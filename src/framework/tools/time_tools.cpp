/*
 * Suspends a sequence for a real-time delay, then calls the callback once.
 */
#include "framework/tools/time_tools.h"

Sequence RVFramework::TimeTools::DelayCallback(float delay, std::function<void()> callback) {
    co_await RealSeconds(delay);
    callback();
}
