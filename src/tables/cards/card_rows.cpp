/*
 * Turns rows as written into rows of the card table; the list overload converts them one by one
 * and keeps their order.
 */
#include "tables/cards/card_rows.h"

namespace CardRows {

// RelicsBasePower is not set here and keeps its default of 0. Families without enemy numbers get
// zero for level, AP and HP.
CardsInfo Make(const Row& row) {
    return {
        .CardID = row.id,
        .CardName = std::string(row.name.chinese),
        .EnglishName = std::string(row.name.english),
        .TranditionalChineseName = std::string(row.name.traditional),
        .EnemyLevel = row.enemy.level,
        .AP = row.enemy.attack,
        .HP_Min = row.enemy.minHp,
        .HP_Max = row.enemy.maxHp,
        .RelicsIsRare = row.isRare,
        .CardMessage = std::string(row.message.chinese),
        .EnglishMessage = std::string(row.message.english),
        .TraditionalChineseMessage = std::string(row.message.traditional),
    };
}

std::vector<CardsInfo> Make(std::initializer_list<Row> rows) {
    std::vector<CardsInfo> cards;
    for (const Row& row : rows) {
        cards.push_back(Make(row));
    }
    return cards;
}

}  // namespace CardRows
