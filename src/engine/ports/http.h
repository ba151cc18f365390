// An HTTP client. Asking never blocks, and the answer may come on any thread.
#pragma once

#include <functional>
#include <string>

struct HttpResponse {
    int status = 0;     // 0 when no complete answer came
    std::string error;  // empty on success; an error status is a failure too
    std::string body;

    bool Succeeded() const { return error.empty(); }
};

class Http {
public:
    using Answered = std::function<void(HttpResponse)>;

    virtual ~Http() = default;

    // A time-out of 0 seconds sets no limit on the whole transfer.
    virtual void Get(const std::string& url, int timeoutSeconds, Answered answered) = 0;
};
