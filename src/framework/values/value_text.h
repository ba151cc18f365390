// Integers, floats and flags as text and back. The form is the same on every device, whatever its locale,
// because these texts are stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace RVFramework {

std::string ValueText(int value);
std::string ValueText(float value);  // seven significant digits: "1.5", "1E+07", "NaN"
std::string ValueText(bool value);   // "True" or "False"

// For int, float and bool. White space around the value and the case of letters are ignored.
template <class T>
std::optional<T> ParseValue(std::string_view text);

template <>
std::optional<int> ParseValue(std::string_view text);
template <>
std::optional<float> ParseValue(std::string_view text);
template <>
std::optional<bool> ParseValue(std::string_view text);

}  // namespace RVFramework
