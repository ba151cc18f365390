/*
 * Converts a bundle's version record from JSON text and back. Empty text gives no record and a
 * document that is no object throws, while a missing AppVersion stays unset, so callers can tell
 * absent data from broken data.
 */
#include "framework/remote/res_version.h"

#include "framework/tools/json_tools.h"

namespace RVFramework {

std::optional<ResVersion> ResVersion::FromJson(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const JsonData document = JsonData::parse(text);
    if (!document.is_object()) throw std::invalid_argument("The version document is no JSON object");

    ResVersion version{.BundleVersion = JsonTools::Get(document, "BundleVersion", 0)};
    if (const JsonData* appVersion = JsonTools::GetJsonData(document, "AppVersion")) {
        version.AppVersion = JsonTools::Convert<std::string>(*appVersion);
    }
    return version;
}

std::string ResVersion::ToJson() const {
    JsonData document;
    // An unset AppVersion is written as an explicit null, so the key is present either way.
    document["AppVersion"] = AppVersion ? JsonData(*AppVersion) : JsonData();
    document["BundleVersion"] = BundleVersion;
    return document.dump();
}

}  // namespace RVFramework
