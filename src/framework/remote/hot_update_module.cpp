/*
 * Compares the server's resource version with the local one and, when the server's is newer,
 * replaces the local bundle and then the local version document. The steps run as a chain of
 * callbacks: each download starts the next step when it succeeds. The local version document is
 * the record of a completed update, which is why it is written last.
 */
#include "framework/remote/hot_update_module.h"

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "framework/remote/path_tools.h"
#include "framework/remote/res_server_module.h"

namespace RVFramework {
namespace {

void ReplaceLocalFile(const std::string& path, const std::string& bytes) {
    // The folder may not exist before the first update. An existing one is left as it is.
    std::filesystem::create_directories(PathTools::Current().ResLocalDir);
    ReplaceFile(path, bytes);
}

}  // namespace

void HotUpdateModule::CheckAndDownload(const std::function<void()>& onfinished) {
    HasNewVersionRes([onfinished](bool newer) {
        if (newer) {
            UpdateRes(onfinished);
        } else {
            onfinished();
        }
    });
}

ResVersion HotUpdateModule::GetLocalResVersion() {
    try {
        // A missing file is read as empty text. A text that yields no version ends as the empty
        // ResVersion, just as an exception does.
        const std::string text = ReadFile(PathTools::Current().VersionJsonLocalPath).value_or("");
        return ResVersion::FromJson(text).value_or(ResVersion());
    } catch (const std::exception&) {
        return {};  // the next update replaces it
    }
}

void HotUpdateModule::HasNewVersionRes(const std::function<void(bool)>& onResultGetted) {
    ResServerModule::Instance().GetRemoteResVersion(
        [onResultGetted](const std::optional<ResVersion>& remote) {
            // A server without a version document counts as having nothing newer, and the local
            // file is then not read.
            onResultGetted(remote && remote->IsNewerThan(GetLocalResVersion()));
        });
}

// The bundle comes first, so that an update cut short leaves the old version and is repeated.
void HotUpdateModule::UpdateRes(const std::function<void()>& onUpdateDone) {
    Log::Info("开始更新");
    Log::Info("下载资源");
    // The callback is captured by copy, since the caller's reference may be gone when the download
    // ends.
    ResServerModule::Instance().DownloadBundle([onUpdateDone](const std::string& bytes) {
        ReplaceLocalBundle(bytes);
        UpdateVersion(onUpdateDone);
    });
}

void HotUpdateModule::UpdateVersion(const std::function<void()>& onUpdateDone) {
    ResServerModule::Instance().DownloadResVersion([onUpdateDone](const std::optional<ResVersion>& remote) {
        // Without a document the local version stays as it was and the chain stops, although the
        // new bundle is already in place.
        if (!remote) return;
        ReplaceLocalVersionJson(*remote);
        Log::Info("结束更新");
        onUpdateDone();
    });
}

void HotUpdateModule::ReplaceLocalVersionJson(const ResVersion& resVersion) {
    Log::Info("替换本地Json文件");
    ReplaceLocalFile(PathTools::Current().VersionJsonLocalPath, resVersion.ToJson());
}

void HotUpdateModule::ReplaceLocalBundle(const std::string& bundleBytes) {
    Log::Info("替换本地资源包");
    ReplaceLocalFile(PathTools::Current().ABLocalPath, bundleBytes);
}

}  // namespace RVFramework
