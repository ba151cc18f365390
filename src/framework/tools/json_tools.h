// Reads and writes deep inside a JSON tree by paths such as "player/items/2/count".
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace RVFramework {

using JsonData = nlohmann::ordered_json;

namespace JsonTools {

template <class T>
constexpr bool IsList = false;
template <class Element>
constexpr bool IsList<std::vector<Element>> = true;

template <class T>
constexpr bool IsDictionary = false;
template <class Key, class Value>
constexpr bool IsDictionary<std::map<Key, Value>> = true;
template <class Key, class Value>
constexpr bool IsDictionary<std::unordered_map<Key, Value>> = true;

// A node that has no kind yet, unlike null; writing below it makes it an object.
JsonData Unset();

// Null for a missing key or index, and for a null value. Throws on a negative index, and on a path that
// goes on below a text, number or flag.
const JsonData* GetJsonData(const JsonData& json, std::string_view key);
// Makes the missing objects on the way, but never an element of a list.
void SetJsonData(JsonData& json, std::string_view key, JsonData jsonvalue);
// Whether the value is absent, unset or the empty text.
bool IsCleaned(const JsonData& json, std::string_view key);

// Throws on a node of another kind; integers and reals do not stand in for each other.
template <class T>
T Convert(const JsonData& jsonData) {
    if constexpr (std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t>) {
        if (!jsonData.is_number_integer()) throw std::invalid_argument("The node is no integer");
        return static_cast<T>(jsonData.get<std::int64_t>());
    } else if constexpr (std::floating_point<T>) {
        if (!jsonData.is_number_float()) throw std::invalid_argument("The node is no real number");
        return jsonData.get<T>();
    } else if constexpr (std::same_as<T, bool> || std::is_class_v<T>) {
        return jsonData.get<T>();
    } else {
        return T{};
    }
}

template <class T>
T Get(const JsonData& json, std::string_view key, T def) {
    const JsonData* node = GetJsonData(json, key);
    return node ? Convert<T>(*node) : def;
}

template <class T>
void Set(JsonData& json, std::string_view key, const T& value) {
    SetJsonData(json, key, JsonData(value));
}

}  // namespace JsonTools
}  // namespace RVFramework
