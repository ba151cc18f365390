// A saved value in the form it has on disk, and the seals that show it was written by this install.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/saves.h"

// The random secret under which one install seals its values.
class SaveKey {
public:
    explicit SaveKey(std::string bytes) : bytes(std::move(bytes)) {}
    static SaveKey Generate();

    const std::string& Bytes() const { return bytes; }
    // HMAC-SHA256, in hexadecimal.
    std::string Seal(std::string_view message) const;
    // Kept in a save, this tells a wrong key from values that were edited.
    std::string Fingerprint() const { return Seal("fingerprint"); }

private:
    std::string bytes;
};

inline constexpr std::string_view kPlainStore = "plain";
inline constexpr std::string_view kGuardedStore = "guarded";

struct EntryName {
    std::string store;
    std::string key;

    auto operator<=>(const EntryName&) const = default;
};

struct SaveEntry {
    std::string type;
    std::string text;
    std::string seal;  // empty in the plain store
};

using SaveEntries = std::map<EntryName, SaveEntry>;
using SaveChanges = std::map<EntryName, std::optional<SaveEntry>>;  // nothing: deleted

SaveEntry EncodeEntry(const EntryName& name, const PreferenceStore::Value& value, const SaveKey& key);
// Nothing when the entry is malformed or its seal does not hold.
std::optional<PreferenceStore::Value> DecodeEntry(const EntryName& name, const SaveEntry& entry,
                                                  const SaveKey& key);
