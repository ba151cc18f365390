// The version document that describes a resource bundle.
#pragma once

#include <optional>
#include <string>

namespace RVFramework {

struct ResVersion {
    std::optional<std::string> AppVersion;
    int BundleVersion = 0;

    // Nothing for the empty text. Throws when the text is no such document.
    static std::optional<ResVersion> FromJson(const std::string& text);
    std::string ToJson() const;

    // A bundle for any other version of the game counts as newer, too.
    bool IsNewerThan(const ResVersion& local) const {
        return AppVersion != local.AppVersion || BundleVersion > local.BundleVersion;
    }
};

}  // namespace RVFramework
