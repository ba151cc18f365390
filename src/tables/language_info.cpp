/*
 * Builds the UI text table by joining four families of rows, and picks a row's text for the
 * current language.
 */
#include "tables/language_info.h"

#include "tables/table_reader.h"
#include "tables/texts/text_rows.h"

template <>
std::vector<LanguageInfo> Table<LanguageInfo, std::string>::Rows() {
    using namespace TextRows;
    // A key may occur only once across all four families, or building the reader throws.
    return JoinRows({Menus(), Story(), Tutorial(), Panels()});
}

template class Table<LanguageInfo, std::string>;

std::string LanguageInfo::Text() const {
    // Tr takes simplified, traditional, English, unlike the order of the columns.
    return Tr{chinese, traditionalchinese, english}.Text();
}
