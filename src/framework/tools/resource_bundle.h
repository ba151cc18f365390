// A zip file of assets. Entries are only ever read into memory, so their names never become paths.
#pragma once

#include <memory>
#include <optional>
#include <string>

struct zip;

namespace RVFramework {

class ResourceBundle {
public:
    // Null when the file is no zip archive.
    static std::unique_ptr<ResourceBundle> Open(const std::string& path);

    // Nothing when there is no such entry, or it is damaged.
    std::optional<std::string> Read(const std::string& name) const;

private:
    explicit ResourceBundle(zip* opened);

    std::unique_ptr<zip, void (*)(zip*)> archive;
};

}  // namespace RVFramework
