/*
 * Runs the two downloads of the resource update as sequences that poll once a frame and pass the
 * result to a callback. Nothing is written to disk here; the caller stores what it receives.
 */
#include "framework/remote/res_server_module.h"

#include "engine/base/log.h"
#include "framework/remote/path_tools.h"
#include "framework/remote/web_request.h"

namespace RVFramework {

void ResServerModule::GetRemoteResVersion(VersionCall onResVersionGet) {
    StartSequence(RequestRemoteResVersion(std::move(onResVersionGet)));
}

void ResServerModule::DownloadBundle(BundleCall onBundleDownloaded) {
    StartSequence(RequestRemoteBundle(std::move(onBundleDownloaded)));
}

// The callback is taken by value so that the sequence owns it while suspended.
Sequence ResServerModule::RequestRemoteResVersion(VersionCall onResVerionGetted) {
    constexpr int kNotFound = 404;
    const WebRequest request(PathTools::Current().VersionJsonRemotePath, WebRequest::kNoTimeout);
    while (!request.IsDone()) {
        co_await NextFrame();
    }
    const HttpResponse& response = request.Response();
    if (response.Succeeded()) {
        // A body that FromJson turns into nothing looks to the caller just like a missing
        // document.
        onResVerionGetted(ResVersion::FromJson(response.body));
        co_return;
    }
    Log::Info(response.error);
    // 404 is an answer, not a breakdown: it tells the caller that there is no update. After any
    // other failure the caller hears nothing.
    if (response.status == kNotFound) {
        Log::Info("找不到配置文件，证明没有热更包");
        onResVerionGetted(std::nullopt);
    }
}

Sequence ResServerModule::RequestRemoteBundle(BundleCall onBundleDownloaded) {
    const WebRequest request(PathTools::Current().ABRemotePath, WebRequest::kNoTimeout);
    while (!request.IsDone()) {
        co_await NextFrame();
    }
    const HttpResponse& response = request.Response();
    if (response.Succeeded()) {
        // The body is lent by reference and belongs to the request, so a callback that needs the
        // bytes later must copy them.
        onBundleDownloaded(response.body);
    } else {
        Log::Info(response.error);
    }
}

}  // namespace RVFramework
