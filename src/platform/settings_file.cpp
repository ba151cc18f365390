#include "platform/settings_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/failure.h"
#include "engine/base/files.h"

namespace {

using nlohmann::json;

std::optional<Settings::Value> ToValue(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer() && value.get<double>() == value.get<int>()) return value.get<int>();
    if (value.is_array() && std::all_of(value.begin(), value.end(), std::mem_fn(&json::is_string))) {
        return value.get<std::vector<std::string>>();
    }
    return std::nullopt;
}

Failure Unusable(const std::string& path, std::string_view reason) {
    return Failure(fmt::format("cannot use the settings file {}: {}", path, reason));
}

json Parse(const std::string& path) {
    const auto text = ReadFile(path);
    if (!text) throw Unusable(path, "it cannot be read");
    try {
        return json::parse(*text);
    } catch (const json::parse_error& error) {
        // The library's own message quotes the text near the fault, which may be a secret.
        const auto before = std::string_view(*text).substr(0, error.byte - 1);
        const auto line = 1 + std::count(before.begin(), before.end(), '\n');
        throw Unusable(path, fmt::format("line {} is not valid JSON", line));
    } catch (const json::out_of_range&) {
        throw Unusable(path, "a number in it is too large");
    }
}

}  // namespace

Settings LoadSettings(const std::string& path) {
    const json root = Parse(path);
    if (!root.is_object()) throw Unusable(path, "it must hold a JSON object");

    Settings settings;
    for (const auto& [name, written] : root.items()) {
        auto value = ToValue(written);
        if (!value) {
            throw Unusable(
                path,
                fmt::format("{:?} must be true, false, a whole number, a text or a list of texts", name));
        }
        settings.Set(name, std::move(*value));
    }
    return settings;
}
