// HTTP through libcurl, each request on a thread of its own. Until the first request it costs nothing.
#pragma once

#include <atomic>
#include <future>
#include <vector>

#include "engine/ports/http.h"

class CurlHttp : public Http {
public:
    // Abandons the requests under way, which takes up to a second. They are not answered.
    ~CurlHttp() override;

    void Get(const std::string& url, int timeoutSeconds, Answered answered) override;

private:
    std::atomic<bool> closing = false;
    std::vector<std::future<void>> transfers;
};
