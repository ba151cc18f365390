#include "framework/values/value_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace RVFramework {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr char kGroupSeparator = ',';

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

bool IsWord(std::string_view text, std::string_view lowerCaseWord) {
    return std::ranges::equal(text, lowerCaseWord,
                              [](unsigned char a, char b) { return std::tolower(a) == b; });
}

}  // namespace

std::string ValueText(int value) {
    return std::to_string(value);
}

std::string ValueText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return "0";
    return fmt::format("{:.7G}", value);
}

std::string ValueText(bool value) {
    return value ? "True" : "False";
}

template <>
std::optional<int> ParseValue(std::string_view text) {
    return ParseNumber<int>(text);
}

template <>
std::optional<float> ParseValue(std::string_view text) {
    std::string ungrouped(text);
    std::erase(ungrouped, kGroupSeparator);
    return ParseNumber<float>(ungrouped);
}

template <>
std::optional<bool> ParseValue(std::string_view text) {
    if (IsWord(Trimmed(text), "true")) return true;
    if (IsWord(Trimmed(text), "false")) return false;
    return std::nullopt;
}

}  // namespace RVFramework
