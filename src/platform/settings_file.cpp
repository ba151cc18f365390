/*
 * Checks a JSON settings file against a fixed table before handing out any value. Parse turns the
 * text into JSON; LoadSettings then walks the members, looks up the kind that a name needs,
 * converts the value and compares the two. The first problem throws a Failure that names the path,
 * so a caller gets a complete Settings or none.
 */
#include "platform/settings_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/failure.h"
#include "engine/base/files.h"

namespace {

using nlohmann::json;

// In the order of Settings::Value.
enum Kind : size_t { kFlag, kWholeNumber, kText, kTexts };
constexpr std::array<std::string_view, 4> kKindNames{"true or false", "a whole number", "a text",
                                                     "a list of texts"};
// A converted value is judged by comparing its variant index with a Kind, so the two orders must
// agree; a reordering stops the build here.
static_assert(std::is_same_v<std::variant_alternative_t<kFlag, Settings::Value>, bool>);
static_assert(std::is_same_v<std::variant_alternative_t<kWholeNumber, Settings::Value>, int>);
static_assert(std::is_same_v<std::variant_alternative_t<kText, Settings::Value>, std::string>);
static_assert(std::is_same_v<std::variant_alternative_t<kTexts, Settings::Value>, std::vector<std::string>>);

// Every setting that the game reads. A misspelt one would otherwise be lost without a word.
constexpr std::array<std::pair<std::string_view, Kind>, 16> kSettings{{
    {"developerKeys", kFlag},
    {"privilegedUserID", kText},
    {"highLevelID", kTexts},
    {"midLevelID", kTexts},
    {"lowLevelID", kTexts},
    {"highLevelAccount", kTexts},
    {"midLevelAccount", kTexts},
    {"idRangeStart", kWholeNumber},
    {"minorsRangeStart", kWholeNumber},
    {"rewardedAdUnitId", kText},
    {"configHost", kText},
    {"resourceHost", kText},
    {"signingTable", kText},
    {"signingFiller", kText},
    {"signingMarker", kText},
    {"signingVerifySecret", kText},
}};

std::optional<Kind> KindOf(std::string_view name) {
    const auto found = std::ranges::find(kSettings, name, &std::pair<std::string_view, Kind>::first);
    if (found == kSettings.end()) return std::nullopt;
    return found->second;
}

// Gives nothing for what fits no kind, such as null, an object, a fraction or a mixed list. An
// empty list passes as a list of texts. A whole number must survive the trip through int:
// 3000000000 would wrap to -1294967296, which differs from its double, and so is refused.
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
        // Raised for a number beyond the range of a double, such as 1e999.
        throw Unusable(path, "a number in it is too large");
    }
}

}  // namespace

Settings LoadSettings(const std::string& path) {
    const json root = Parse(path);
    if (!root.is_object()) throw Unusable(path, "it must hold a JSON object");

    Settings settings;
    for (const auto& [name, written] : root.items()) {
        const auto kind = KindOf(name);
        if (!kind) throw Unusable(path, fmt::format("{:?} is not a setting", name));
        auto value = ToValue(written);
        if (!value || value->index() != *kind) {
            // Names the setting and the kind it needs but leaves out the value, which may be a
            // secret.
            throw Unusable(path, fmt::format("{:?} must be {}", name, kKindNames[*kind]));
        }
        settings.Set(name, std::move(*value));
    }
    return settings;
}
