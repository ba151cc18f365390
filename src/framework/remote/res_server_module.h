// The downloads of the resource update. A request that fails is logged and does not call back.
#pragma once

#include <functional>

#include "framework/modules/root_module.h"
#include "framework/remote/res_version.h"

namespace RVFramework {

class ResServerModule : public Module<ResServerModule> {
public:
    // Gets nothing when the server has no version document, and so no update.
    using VersionCall = std::function<void(const std::optional<ResVersion>&)>;
    using BundleCall = std::function<void(const std::string& bytes)>;

    void Init() override {}

    void GetRemoteResVersion(VersionCall onResVersionGet);
    void DownloadResVersion(VersionCall onResDownloaded) { GetRemoteResVersion(std::move(onResDownloaded)); }
    void DownloadBundle(BundleCall onBundleDownloaded);

private:
    static Sequence RequestRemoteResVersion(VersionCall onResVerionGetted);
    static Sequence RequestRemoteBundle(BundleCall onBundleDownloaded);
};

}  // namespace RVFramework
