// The game shows none of these texts, so the rows are placeholders made by rule. Each run below stands for
// one shape of key or text that a reader of the table must cope with; "@" is the row's number in its run.
#include "tables/language_data.h"

#include "framework/language/tr.h"
#include "tables/table_reader.h"

namespace {

constexpr Tr kPlain{"文本@", "文字@", "Text @"};

struct Run {
    int count;
    std::string_view key;
    Tr text = kPlain;
    std::string_view def = "";
};

constexpr Run kRuns[] = {
    // 1705 identifiers
    {1470, "Text@"},
    {86, "Level_@", {"等级@", "等級@", "Level @"}, "@"},
    {1, "Padded@", kPlain, "     "},
    {102, "Count@", {"第@项：{0}/{1}", "第@項：{0}/{1}", "Item @: {0} of {1}"}},
    {19, "Lines@", {"标题@\n正文", "標題@\n內文", "Title @\nBody"}},
    {15,
     "Colored@",
     {"<color=#ff0000>警告</color>@", "<color=#ff0000>警告</color>@", "<color=#ff0000>Warning</color> @"}},
    {4, "Blank@", {}},
    {6, "NoEnglish@", {kPlain.chinese, kPlain.traditional, ""}},
    {2, "NoChinese@", {"", kPlain.traditional, kPlain.english}},
    // 304 numbers
    {304, "@"},
    // 78 keys in Chinese, of which 56 are their own text
    {56, kPlain.chinese},
    {22, "条目@"},
    // 168 other keys
    {164, "Texts/Page @"},
    {4, "No traditional (@)", {kPlain.chinese, "", kPlain.english}},
};

std::string Numbered(std::string_view pattern, int number) {
    std::string text(pattern);
    if (const auto mark = text.find('@'); mark != std::string::npos)
        text.replace(mark, 1, std::to_string(number));
    return text;
}

}  // namespace

template <>
std::vector<LanguageData> Table<LanguageData, std::string>::Rows() {
    std::vector<LanguageData> rows;
    for (const Run& run : kRuns) {
        for (int number = 1; number <= run.count; ++number) {
            rows.push_back({
                .key = Numbered(run.key, number),
                .def = Numbered(run.def, number),
                .english = Numbered(run.text.english, number),
                .chinese = Numbered(run.text.chinese, number),
                .traditionalchinese = Numbered(run.text.traditional, number),
            });
        }
    }
    return rows;
}

template class Table<LanguageData, std::string>;
