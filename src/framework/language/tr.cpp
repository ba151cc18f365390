/*
 * Fills numbered placeholders in a format, and resolves a literal to the stored language.
 */
#include "framework/language/tr.h"

#include "framework/language/language_manager.h"

std::string FillIn(std::string_view format, std::initializer_list<std::string> values) {
    constexpr std::size_t kPlaceholderLength = 3;
    std::string filled;
    while (!format.empty()) {
        const bool braced = format.size() >= kPlaceholderLength && format[0] == '{' && format[2] == '}';
        // With one value, "{0}" gives index 0 and is replaced, while "{1}" gives 1 and is copied
        // as it stands. A character below '0' wraps to a huge index and is copied too.
        const std::size_t index = braced ? static_cast<std::size_t>(format[1] - '0') : values.size();
        if (index < values.size()) {
            filled += values.begin()[index];
            format.remove_prefix(kPlaceholderLength);
        } else {
            filled += format.front();
            format.remove_prefix(1);
        }
    }
    return filled;
}

std::string Tr::Text() const {
    return LanguageManager::TextIn(LanguageManager::GetLanguageType(), *this);
}
