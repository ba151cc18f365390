// The two key-value stores that hold the player's progress.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

// A store as the game sees it: reads and writes act on memory, and Saves::Commit makes them last.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    PreferenceStore() = default;
    explicit PreferenceStore(Values values) : values(std::move(values)) {}

    bool HasKey(std::string_view key) const { return values.contains(key); }
    // A missing key, or one that holds another type, reads as `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(const std::string& key);

    // For whoever makes the store last: every value, and the keys changed or deleted since MarkSaved.
    const Values& All() const { return values; }
    const std::map<std::string, bool>& Unsaved() const { return unsaved; }
    void MarkSaved() { unsaved.clear(); }

private:
    void Set(const std::string& key, Value value);

    Values values;
    std::map<std::string, bool> unsaved;  // true: written, false: deleted
};

class Saves {
public:
    virtual ~Saves() = default;

    // Makes all unsaved writes of both stores last, or none. Called at the end of every step.
    virtual void Commit() = 0;

    PreferenceStore plain;
    PreferenceStore guarded;  // resists editing from outside the game
};

// The stores of the running world.
PreferenceStore& PlainPrefs();
PreferenceStore& GuardedPrefs();
