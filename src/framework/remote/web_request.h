// An HTTP GET for a sequence to wait on: `while (!request.IsDone()) co_await NextFrame();`
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ports/http.h"

namespace RVFramework {

class WebRequest {
public:
    static constexpr int kNoTimeout = 0;
    static constexpr int kDocumentTimeoutSeconds = 30;

    // Sends the request. It may be dropped before the answer comes.
    WebRequest(const std::string& url, int timeoutSeconds);

    bool IsDone() const { return answer->has_value(); }
    const HttpResponse& Response() const { return answer->value(); }

private:
    std::shared_ptr<std::optional<HttpResponse>> answer = std::make_shared<std::optional<HttpResponse>>();
};

}  // namespace RVFramework
