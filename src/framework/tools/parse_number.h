// Strict reading of whole numbers from text.
#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

// `text` without the white space around it.
inline std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// Allows white space around the digits, and a sign before decimal ones.
// Throws std::invalid_argument for any other text, and std::out_of_range for a number too large.
template <class Integer>
Integer ParseInteger(std::string_view text, int base = 10) {
    std::string_view digits = Trimmed(text);
    if (base == 10 && digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    Integer value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    if (error == std::errc::invalid_argument || stop != end) {
        throw std::invalid_argument("Not a number: " + std::string(text));
    }
    if (error == std::errc::result_out_of_range) throw std::out_of_range("Too large: " + std::string(text));
    return value;
}
