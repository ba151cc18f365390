// Collects what the game logs during a test.
#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

struct CapturedLog {
    std::vector<std::string> notes;  // debug and information
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

    Log::Redirection redirection{[this](Log::Level level, std::string_view message) {
        auto& entries = level == Log::Level::Error ? errors : level == Log::Level::Warning ? warnings : notes;
        entries.emplace_back(message);
    }};
};
