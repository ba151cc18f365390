/*
 * Polls a request once a frame until it is done, then reports the body or a one-line description
 * of the failure.
 */
#include "framework/remote/net_tools.h"

#include "engine/base/log.h"
#include "framework/remote/web_request.h"

Sequence RVFramework::NetTools::GetRemoteContent(std::string url, ContentCall delegatecall) {
    Log::Info("下载" + url);
    const WebRequest request(url, WebRequest::kDocumentTimeoutSeconds);
    while (!request.IsDone()) {
        co_await NextFrame();
    }
    const HttpResponse& response = request.Response();
    if (response.Succeeded()) {
        delegatecall(true, response.body);
        co_return;
    }
    // Status 0 is taken as a network failure, any other as an HTTP error. After the colon, error,
    // status and address follow without separators.
    const char* kind = response.status == 0 ? "isNetworkError" : "isHttpError";
    delegatecall(false, fmt::format("{}: {}{}{}", kind, response.error, response.status, url));
}
