/*
 * Builds the server addresses and local paths of the resource update from the host setting, the
 * platform, the game's version and the data folder. OSSPath must stay declared before
 * ResRemoteDir, and both folders before the file paths, because members are initialised in the
 * order of declaration and the later ones use the earlier.
 */
#include "framework/remote/path_tools.h"

#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/ports/settings.h"
#include "engine/scene/world_local.h"

namespace {

// The slashes at both ends count: a host "h/" on iOS with version 1.2 gives
// "h//AssetBundles/iOS/1.2".
constexpr const char* kBundleFolder = "/AssetBundles/";

struct PlatformFolder {
    const char* platform;  // as the device names it
    const char* folder;
};

constexpr PlatformFolder kPlatformFolders[] = {
    {"Mac OS X", "OSX"},    {"Windows", "Windows"},   {"iOS", "iOS"},
    {"Android", "Android"}, {"Emscripten", "WebgGL"},
};

}  // namespace

// The doubled slash after the host is part of the objects' names on the server.
PathTools::PathTools()
    : OSSPath(CurrentPorts().settings.String("resourceHost")),
      ResRemoteDir(OSSPath + kBundleFolder + GetPlatformName() + "/" + CurrentPorts().device.Version()),
      ResLocalDir(CurrentPorts().device.DataFolder() + kBundleFolder) {}

const PathTools& PathTools::Current() {
    return WorldLocal<PathTools>();
}

std::string PathTools::GetPlatformName() {
    const std::string running = CurrentPorts().device.PlatformName();
    for (const auto& [platform, folder] : kPlatformFolders) {
        if (running == platform) return folder;
    }
    // The names must match exactly. With an empty name the remote folder has nothing between its
    // two slashes.
    return {};
}

std::string PathTools::StreamingAssetsPath() {
    return CurrentPorts().device.AssetFolder();
}

std::string PathTools::PersistentDataPath() {
    return "file://" + CurrentPorts().device.DataFolder();
}
