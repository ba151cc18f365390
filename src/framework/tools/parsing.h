// Cutting text up, and strict reading of numbers from it.
#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// `text` without the white space around it.
inline std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// Reads the whole text, which may have white space around it and a sign. Integers may name their base.
template <class Number, class... Base>
std::errc ReadNumber(std::string_view text, Number& number, Base... base) {
    text = Trimmed(text);
    const bool decimal = ((base == 10) && ...);
    if (decimal && text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
    return stop == end ? error : std::errc::invalid_argument;
}

// Throws std::out_of_range for a number too large, and std::invalid_argument for any other text.
template <class Integer>
Integer ParseInteger(std::string_view text, int base = 10) {
    Integer value = 0;
    const std::errc error = ReadNumber(text, value, base);
    if (error == std::errc::result_out_of_range) throw std::out_of_range("Too large: " + std::string(text));
    if (error != std::errc{}) throw std::invalid_argument("Not a number: " + std::string(text));
    return value;
}

// The pieces between the separators, empty ones included.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;
         text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}
