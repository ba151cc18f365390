// The card table: name and description of every enemy, weapon, board card, relic, hero skill and general
// upgrade, and the enemies' numbers.
#pragma once

#include "framework/values/xvalue.h"
#include "tables/table.h"

struct CardsInfo : Table<CardsInfo> {
    int CardID = 0;
    std::string CardName;
    std::string EnglishName;
    std::string TranditionalChineseName;
    int EnemyLevel = 0;
    RVFramework::Xint AP;
    RVFramework::Xint HP_Min;
    RVFramework::Xint HP_Max;
    int RelicsBasePower = 0;
    bool RelicsIsRare = false;
    std::string CardMessage;
    std::string EnglishMessage;
    std::string TraditionalChineseMessage;

    // In the current language.
    std::string Name() const;
    std::string Message() const;
    // For relics, skills and upgrades: the description with `amount` in place of "{0}".
    std::string Message(int amount) const;

    static constexpr std::string_view kTypeName = "CardsInfo";
    static void Columns(auto&& column) {
        column("CardID", &CardsInfo::CardID);
        column("CardName", &CardsInfo::CardName);
        column("EnglishName", &CardsInfo::EnglishName);
        column("TranditionalChineseName", &CardsInfo::TranditionalChineseName);
        column("EnemyLevel", &CardsInfo::EnemyLevel);
        column("AP", &CardsInfo::AP);
        column("HP_Min", &CardsInfo::HP_Min);
        column("HP_Max", &CardsInfo::HP_Max);
        column("RelicsBasePower", &CardsInfo::RelicsBasePower);
        column("RelicsIsRare", &CardsInfo::RelicsIsRare);
        column("CardMessage", &CardsInfo::CardMessage);
        column("EnglishMessage", &CardsInfo::EnglishMessage);
        column("TraditionalChineseMessage", &CardsInfo::TraditionalChineseMessage);
    }
};
