// The values of the settings file, by name. A missing one reads as empty, false or 0.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Holds named values of four types in one map, and reads them through Get, which returns copies
// that a later Set leaves untouched.
class Settings {
public:
    using Value = std::variant<bool, int, std::string, std::vector<std::string>>;

    void Set(std::string name, Value value) { values[std::move(name)] = std::move(value); }

    bool Flag(std::string_view name) const { return Get<bool>(name); }
    int Number(std::string_view name) const { return Get<int>(name); }
    std::string String(std::string_view name) const { return Get<std::string>(name); }
    std::vector<std::string> Strings(std::string_view name) const {
        return Get<std::vector<std::string>>(name);
    }

private:
    // The type must match exactly: Number on a setting that holds true gives 0, not 1.
    template <class T>
    T Get(std::string_view name) const {
        const auto found = values.find(name);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }

    // The transparent comparison lets Get search by string_view without building a string.
    std::map<std::string, Value, std::less<>> values;
};
