// A text written out in the game's three languages.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

// `format` with "{0}", "{1}", ... replaced by the values. Other braces stay as they are.
std::string FillIn(std::string_view format, std::initializer_list<std::string> values);

template <class... Values>
std::string Format(std::string_view format, const Values&... values) {
    return FillIn(format, {fmt::format("{}", values)...});
}

struct Tr {
    std::string_view chinese;
    std::string_view traditional;
    std::string_view english;

    // In the player's language.
    std::string Text() const;

    template <class... Values>
    std::string Format(const Values&... values) const {
        return ::Format(Text(), values...);
    }
};
