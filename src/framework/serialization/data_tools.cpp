/*
 * Moves finished streams between memory and the preferences, resources and files. The header's
 * templates serialize before they call in here, so an object that cannot be written throws before
 * anything is replaced.
 */
#include "framework/serialization/data_tools.h"

#include <filesystem>

#include "engine/base/base64.h"
#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/ports/assets.h"
#include "engine/ports/ports.h"
#include "engine/ports/saves.h"

namespace RVFramework {

bool DataTools::HasStruct(const std::string& dataname) {
    return PlainPrefs().HasKey(dataname);
}

void DataTools::RemoveStruct(const std::string& dataname) {
    PlainPrefs().DeleteKey(dataname);
}

StreamRoot DataTools::LoadFromFile(const std::string& fileout) {
    const std::string path = "data/" + fileout;
    const auto bytes = CurrentPorts().assets.Data(path);
    if (!bytes) throw Failure("There is no resource " + path);
    return StreamRoot(*bytes);
}

void DataTools::StoreStream(const std::string& dataname, std::string_view stream) {
    // Preferences hold text while a stream can hold any byte, hence the Base64. Files take the raw
    // bytes.
    PlainPrefs().SetString(dataname, ToBase64(stream));
}

std::string DataTools::StoredStream(const std::string& dataname) {
    auto stream = FromBase64(PlainPrefs().GetString(dataname));
    if (!stream) throw SerializationError("A stored record is not Base64");
    return std::move(*stream);
}

void DataTools::WriteStreamFile(std::string_view stream, const std::string& fileout) {
    // The old content must be compared before the file is replaced; afterwards there would be no
    // difference left to find.
    const bool changed = ReadFile(fileout) != stream;
    ReplaceFile(fileout, stream);
    if (changed) Log::Info(std::filesystem::path(fileout).filename().string());
}

}  // namespace RVFramework
