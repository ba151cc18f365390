// An exception that remembers where it was thrown, so that the log can show the way there.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message);

    std::string StackTrace() const;

private:
    std::vector<void*> frames;
};
