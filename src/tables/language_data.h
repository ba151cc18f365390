// The legacy text table, read only by LanguageModule. The interface takes its texts from LanguageInfo.
#pragma once

#include "tables/table.h"

struct LanguageData : Table<LanguageData, std::string> {
    std::string key;
    std::string def;
    std::string english;
    std::string chinese;
    std::string traditionalchinese;

    static constexpr std::string_view kTypeName = "LanguageData";
    static void Columns(auto&& column) {
        column("key", &LanguageData::key);
        column("def", &LanguageData::def);
        column("english", &LanguageData::english);
        column("chinese", &LanguageData::chinese);
        column("traditionalchinese", &LanguageData::traditionalchinese);
    }
};
