// The rows of the UI text table, one function for each family of texts.
#pragma once

#include "framework/language/tr.h"
#include "tables/language_info.h"

namespace TextRows {

inline LanguageInfo Keyed(std::string_view key, const Tr& text) {
    return {
        .key = std::string(key),
        .english = std::string(text.english),
        .chinese = std::string(text.chinese),
        .traditionalchinese = std::string(text.traditional),
    };
}

// A row whose key is its own simplified-Chinese text.
inline LanguageInfo Label(std::string_view chinese, std::string_view traditional, std::string_view english) {
    return Keyed(chinese, {chinese, traditional, english});
}

std::vector<LanguageInfo> Menus();
std::vector<LanguageInfo> Story();
std::vector<LanguageInfo> Tutorial();
std::vector<LanguageInfo> Panels();

}  // namespace TextRows
