// The UI text table, in three languages. Most keys are the simplified-Chinese text itself; "plot1" to
// "plot42" are the story and "Tu1" to "Tu16" the tutorial hints.
#pragma once

#include "tables/table.h"

struct LanguageInfo : Table<LanguageInfo, std::string> {
    std::string key;
    std::string def;
    std::string english;
    std::string chinese;
    std::string traditionalchinese;

    // In the current language.
    std::string Text() const;

    static constexpr std::string_view kTypeName = "LanguageInfo";
    static void Columns(auto&& column) {
        column("key", &LanguageInfo::key);
        column("def", &LanguageInfo::def);
        column("english", &LanguageInfo::english);
        column("chinese", &LanguageInfo::chinese);
        column("traditionalchinese", &LanguageInfo::traditionalchinese);
    }
};
