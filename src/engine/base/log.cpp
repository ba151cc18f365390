/*
 * Hands each log entry either to the newest redirection or to a coloured stderr logger that is
 * built on first use. Redirections stack through one shared listener: each keeps the one it
 * replaced and puts it back when it dies, so they must end in the reverse order of their creation.
 */
#include "engine/base/log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <array>
#include <exception>
#include <string>
#include <utility>

#include "engine/base/failure.h"

namespace Log {
namespace {

Redirection::Listener redirected;

spdlog::logger& Stderr() {
    static const auto logger = [] {
        auto made = spdlog::stderr_color_mt("sixteen");
        made->set_pattern("%H:%M:%S %^%l%$: %v");
        spdlog::set_level(spdlog::level::warn);
        // Read after the default level is set, so that the environment can override it.
        spdlog::cfg::load_env_levels();
        return made;
    }();
    return *logger;
}

}  // namespace

void Write(Level level, std::string_view message) {
    if (redirected) return redirected(level, message);
    // In the order of Level, whose value serves as the index.
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                 spdlog::level::err};
    Stderr().log(kLevels[static_cast<int>(level)], message);
}

void CurrentException() {
    try {
        // With no exception being handled this would terminate the program, so call it only from
        // within a catch block.
        throw;
    } catch (const Failure& failure) {
        Error(failure.what() + failure.StackTrace());
    } catch (const std::exception& foreign) {
        // Its own stack is gone by now; the way to the callback that failed is the next best thing.
        Error(foreign.what() + Failure({}).StackTrace());
    } catch (...) {
        Error("unknown failure");
    }
}

Redirection::Redirection(Listener listener) : previous(std::exchange(redirected, std::move(listener))) {}

Redirection::~Redirection() {
    redirected = std::move(previous);
}

}  // namespace Log
