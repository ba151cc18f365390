// The game's log. Warnings and errors go to stderr; SPDLOG_LEVEL brings out the rest.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view message);

inline void Debug(std::string_view message) {
    Write(Level::Debug, message);
}
inline void Info(std::string_view message) {
    Write(Level::Info, message);
}
inline void Warning(std::string_view message) {
    Write(Level::Warning, message);
}
inline void Error(std::string_view message) {
    Write(Level::Error, message);
}

// Logs the exception being handled as an error: its message, directly followed by a stack trace.
void CurrentException();

// Runs `action`; a failure is logged and goes no further.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (...) {
        CurrentException();
    }
}

// While it lives, every entry goes to `listener` in place of stderr. The newest redirection wins.
class Redirection {
public:
    using Listener = std::function<void(Level, std::string_view)>;

    explicit Redirection(Listener listener);
    ~Redirection();
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;

private:
    Listener previous;
};

}  // namespace Log
