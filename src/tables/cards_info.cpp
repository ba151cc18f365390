/*
 * Joins the card families into one table and picks a row's text for the current language.
 */
#include "tables/cards_info.h"

#include "framework/language/tr.h"
#include "tables/cards/card_rows.h"
#include "tables/table_reader.h"

template <>
std::vector<CardsInfo> Table<CardsInfo>::Rows() {
    using namespace CardRows;
    return JoinRows({Monsters(), Bosses(), Weapons(), BoardCards(), Relics(), Skills(), Masteries()});
}

template class Table<CardsInfo>;

std::string CardsInfo::Name() const {
    // Tr takes simplified Chinese, traditional Chinese, then English; swapped arguments would
    // still compile but show the wrong language.
    return Tr{CardName, TranditionalChineseName, EnglishName}.Text();
}

std::string CardsInfo::Message() const {
    return Tr{CardMessage, TraditionalChineseMessage, EnglishMessage}.Text();
}

std::string CardsInfo::Message(int amount) const {
    return Format(Message(), amount);
}
