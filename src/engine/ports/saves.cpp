/*
 * Serves typed reads from memory and records which keys were changed or deleted, so that saving
 * can look at those alone.
 */
#include "engine/ports/saves.h"

#include "engine/ports/ports.h"

namespace {

// Nothing is converted: GetInt on a stored float gives the fallback.
template <class T>
T Read(const PreferenceStore::Values& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : std::move(fallback);
}

}  // namespace

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    return Read(values, key, fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    return Read(values, key, fallback);
}

std::string PreferenceStore::GetString(std::string_view key, std::string fallback) const {
    return Read(values, key, std::move(fallback));
}

void PreferenceStore::Set(const std::string& key, Value value) {
    const auto found = values.find(key);
    // Equality includes the type, so int 1 over float 1 still counts as a change.
    if (found != values.end() && found->second == value) return;
    values[key] = std::move(value);
    unsaved[key] = true;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    // A key set and deleted between two saves stays in `unsaved` as false, though it may never
    // have been stored.
    if (values.erase(key) > 0) unsaved[key] = false;
}

PreferenceStore& PlainPrefs() {
    return CurrentPorts().saves.plain;
}

PreferenceStore& GuardedPrefs() {
    return CurrentPorts().saves.guarded;
}
