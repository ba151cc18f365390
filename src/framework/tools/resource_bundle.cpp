/*
 * Owns an open zip archive and unpacks single entries into strings, reporting failure by an empty
 * result instead of an exception.
 */
#include "framework/tools/resource_bundle.h"

#include <zip.h>

#include <array>

namespace RVFramework {

// Discarding closes the archive without writing anything back, which suits one opened read-only.
ResourceBundle::ResourceBundle(zip* opened) : archive(opened, &zip_discard) {}

std::unique_ptr<ResourceBundle> ResourceBundle::Open(const std::string& path) {
    zip* opened = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
    return std::unique_ptr<ResourceBundle>(opened ? new ResourceBundle(opened) : nullptr);
}

std::optional<std::string> ResourceBundle::Read(const std::string& name) const {
    // The entry reads through the archive, so it is closed here, on every return, while the
    // archive is still open.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen(archive.get(), name.c_str(), 0),
                                                                   &zip_fclose);
    if (!entry) return std::nullopt;

    // Reading to the end trusts no stated size, and has the checksum verified.
    constexpr std::size_t kChunkBytes = 16 << 10;
    std::string bytes;
    std::array<char, kChunkBytes> chunk;
    while (const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size())) {
        // A negative count is a read or checksum error; the bytes gathered so far are dropped, so
        // no caller gets half an entry.
        if (count < 0) return std::nullopt;
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

}  // namespace RVFramework
