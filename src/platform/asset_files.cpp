/*
 * Finds the asset folder from the program's own location and maps asset names to files below it.
 * Picture names leave out the art folder and the extension, and PicturesIn returns them in the
 * form that PictureSize and PictureFile take. Sizes are remembered after the first request; other
 * data is read from disk each time.
 */
#include "platform/asset_files.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "platform/render/svg.h"

namespace fs = std::filesystem;

namespace {

// Empty for a folder that does not exist.
fs::directory_iterator EntriesOf(const fs::path& folder) {
    std::error_code ignored;
    // With an error code the constructor gives the end iterator where it would otherwise throw, so
    // loops over it simply do nothing.
    return {folder, ignored};
}

}  // namespace

std::string FindAssetFolder() {
    std::error_code error;
    // The link names the running executable. Two steps up drop the file and its folder:
    // /usr/bin/sixteen gives /usr.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const fs::path installed = prefix / "share/isle-of-sixteen";
    // The installed layout is tried before the build tree, and a folder counts only if it contains
    // art.
    for (const fs::path& folder : {installed, prefix / "assets"}) {
        if (fs::is_directory(folder / "art", error)) return folder;
    }
    throw Failure(fmt::format("the game's pictures and sounds are missing from {}", installed.string()));
}

std::optional<Vec2> AssetFiles::PictureSize(std::string_view picture) {
    if (const auto known = sizes.find(picture); known != sizes.end()) return known->second;
    const auto svg = ReadFile(PictureFile(picture));
    // A failure is remembered too, so a missing picture is looked for on disk only once, and a
    // file added later goes unnoticed.
    return sizes[std::string(picture)] = svg ? SvgSize(*svg) : std::nullopt;
}

std::vector<std::string> AssetFiles::PicturesIn(std::string_view pictureFolder) {
    std::vector<std::string> pictures;
    for (const auto& entry : EntriesOf(fs::path(folder) / "art" / pictureFolder)) {
        const fs::path& file = entry.path();
        // The folder is put back before the bare name: boat.svg in "ships" is listed as
        // "ships/boat".
        if (file.extension() == ".svg") pictures.push_back(pictureFolder / file.stem());
    }
    // A directory is listed in no particular order; sorting makes the result repeatable.
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

std::optional<std::string> AssetFiles::Data(std::string_view path) {
    const fs::path wanted = fmt::format("{}/{}", folder, path);
    for (const auto& entry : EntriesOf(wanted.parent_path())) {
        // The wanted name carries no extension, so "data/items" finds items.json. If several files
        // share the stem, the first one listed is taken.
        if (entry.is_regular_file() && entry.path().stem() == wanted.filename()) {
            return ReadFile(entry.path());
        }
    }
    return std::nullopt;
}

std::string AssetFiles::PictureFile(std::string_view picture) const {
    return fmt::format("{}/art/{}.svg", folder, picture);
}

std::string AssetFiles::ClipFile(const AudioClip& clip) const {
    return fmt::format("{}/audio/{}.ogg", folder, clip.path);
}
