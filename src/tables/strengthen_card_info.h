// The texts of the endless mode's fifteen strengthening picks, by pick number from 1.
#pragma once

#include "tables/table.h"

struct StrengthenCardInfo : Table<StrengthenCardInfo> {
    int CardID = 0;
    std::string CardMessage;
    std::string EnglishMessage;
    std::string TraditionalMessage;

    // In the current language; the second puts `amount` in place of "{0}".
    std::string Message() const;
    std::string Message(int amount) const;

    static constexpr std::string_view kTypeName = "StrengthenCardInfo";
    static void Columns(auto&& column) {
        column("CardID", &StrengthenCardInfo::CardID);
        column("CardMessage", &StrengthenCardInfo::CardMessage);
        column("EnglishMessage", &StrengthenCardInfo::EnglishMessage);
        column("TraditionalMessage", &StrengthenCardInfo::TraditionalMessage);
    }
};
