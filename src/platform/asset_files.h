// The shipped files on disk: art/, audio/, data/ and settings.json in one folder.
#pragma once

#include <map>

#include "engine/ports/assets.h"
#include "engine/ports/audio.h"

// The folder that lies beside the running program, in the build tree as after installing.
// Throws Failure when it is not there.
std::string FindAssetFolder();

class AssetFiles : public Assets {
public:
    explicit AssetFiles(std::string folder) : folder(std::move(folder)) {}

    std::optional<Vec2> PictureSize(std::string_view picture) override;
    std::vector<std::string> PicturesIn(std::string_view pictureFolder) override;
    std::optional<std::string> Data(std::string_view path) override;

    const std::string& Folder() const { return folder; }
    std::string PictureFile(std::string_view picture) const;
    std::string ClipFile(const AudioClip& clip) const;
    std::string SettingsFile() const { return folder + "/settings.json"; }

private:
    const std::string folder;
    std::map<std::string, std::optional<Vec2>, std::less<>> sizes;
};
