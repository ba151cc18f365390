// Where the resource update finds its two files on the server, and where it keeps them.
#pragma once

#include <string>

struct PathTools {
    static constexpr const char* bundleName = "assetbundle.ray";
    static constexpr const char* jsonName = "ResVersion.json";
    static constexpr const char* patchName = "fix.bytes";

    // The paths as they were at their first use.
    static const PathTools& Current();

    // As the server's folders spell it; empty for a platform that has no folder there.
    static std::string GetPlatformName();
    static std::string StreamingAssetsPath();
    static std::string PersistentDataPath();  // as a "file://" address

    PathTools();

    const std::string OSSPath;  // the setting "resourceHost", which ends in "/"
    const std::string ResRemoteDir;
    const std::string ResLocalDir;
    const std::string ABRemotePath = ResRemoteDir + "/" + bundleName;
    const std::string VersionJsonRemotePath = ResRemoteDir + "/" + jsonName;
    const std::string ABLocalPath = ResLocalDir + "/" + bundleName;
    const std::string VersionJsonLocalPath = ResLocalDir + "/" + jsonName;
};
