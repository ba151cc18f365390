/*
 * Writes values in a fixed text form and reads them back through the strict ReadNumber, giving
 * nothing for text that does not parse as a whole.
 */
#include "framework/values/value_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "framework/tools/parsing.h"

namespace RVFramework {
namespace {

constexpr char kGroupSeparator = ',';

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    // A number out of range gives nothing, just like text that is no number.
    return ReadNumber(text, number) == std::errc{} ? std::optional(number) : std::nullopt;
}

// Only `text` is lowered, so the word must be given in lower case. The unsigned parameter matters
// because std::tolower is undefined for negative characters.
bool IsWord(std::string_view text, std::string_view lowerCaseWord) {
    return std::ranges::equal(text, lowerCaseWord,
                              [](unsigned char a, char b) { return std::tolower(a) == b; });
}

}  // namespace

std::string ValueText(int value) {
    return std::to_string(value);
}

std::string ValueText(float value) {
    // The special values come first because the format below would write them as NAN and INF. The
    // parser reads these words back in any case.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Negative zero also ends here, so "-0" is never written.
    if (value == 0) return "0";
    // Digits beyond the seventh are rounded away: 12345678 becomes "1.234568E+07".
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
    // Commas go wherever they stand, so "1,234.5" reads as 1234.5. Integers get no such treatment,
    // and "1,234" is no int.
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
