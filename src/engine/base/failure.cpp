/*
 * Records the call stack as bare addresses when a Failure is constructed and turns them into names
 * and lines only when StackTrace is asked for the text.
 */
#include "engine/base/failure.h"

#include <fmt/core.h>

// Makes backward read debug information through libdw; it must be defined before the include.
#define BACKWARD_HAS_DW 1
#include <backward.hpp>

namespace {

constexpr std::size_t kDeepestFrame = 24;

}  // namespace

Failure::Failure(const std::string& message) : std::runtime_error(message) {
    backward::StackTrace trace;
    trace.load_here(kDeepestFrame);
    for (std::size_t i = 0; i < trace.size(); ++i) {
        frames.push_back(trace[i].addr);
    }
}

std::string Failure::StackTrace() const {
    // Reading the program's debug information is slow, so it is read once.
    static backward::TraceResolver resolver;
    std::string text;
    for (void* frame : frames) {
        const auto place = resolver.resolve(backward::ResolvedTrace(backward::Trace(frame, 0)));
        // The innermost frames belong to the capture itself and would only clutter the log.
        if (place.object_function.find("backward::") != std::string::npos) continue;
        text +=
            fmt::format("\n  at {} ({}:{})", place.object_function, place.source.filename, place.source.line);
    }
    return text;
}
