#include "engine/base/log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <array>
#include <exception>
#include <string>
#include <utility>

namespace Log {
namespace {

Redirection::Listener redirected;

spdlog::logger& Stderr() {
    static const auto logger = [] {
        auto made = spdlog::stderr_color_mt("sixteen");
        made->set_pattern("%H:%M:%S %^%l%$: %v");
        spdlog::set_level(spdlog::level::warn);
        spdlog::cfg::load_env_levels();
        return made;
    }();
    return *logger;
}

}  // namespace

void Write(Level level, std::string_view message) {
    if (redirected) return redirected(level, message);
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                 spdlog::level::err};
    Stderr().log(kLevels[static_cast<int>(level)], message);
}

void CurrentException() {
    try {
        throw;
    } catch (const std::exception& failure) {
        Error(failure.what());
    } catch (...) {
        Error("unknown failure");
    }
}

Redirection::Redirection(Listener listener) : previous(std::exchange(redirected, std::move(listener))) {}

Redirection::~Redirection() {
    redirected = std::move(previous);
}

}  // namespace Log
