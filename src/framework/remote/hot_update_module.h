// Brings the local resource bundle up to date with the server's.
#pragma once

#include <functional>

#include "framework/modules/root_module.h"
#include "framework/remote/res_version.h"

namespace RVFramework {

class HotUpdateModule : public Module<HotUpdateModule> {
public:
    void Init() override {}

    // Calls back once the bundle is known to be current. After a failure it does not call back.
    void CheckAndDownload(const std::function<void()>& onfinished);
    // An empty version when the local document is missing or unreadable.
    static ResVersion GetLocalResVersion();

private:
    static void HasNewVersionRes(const std::function<void(bool)>& onResultGetted);
    static void UpdateRes(const std::function<void()>& onUpdateDone);
    static void UpdateVersion(const std::function<void()>& onUpdateDone);
    static void ReplaceLocalVersionJson(const ResVersion& resVersion);
    static void ReplaceLocalBundle(const std::string& bundleBytes);
};

}  // namespace RVFramework
