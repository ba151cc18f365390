// The store table: what each item costs and gives.
#pragma once

#include "tables/table.h"

struct StoreData : Table<StoreData> {
    enum class PayEnum { None = 0, DIAMOND = 2 };
    enum class GetEnum { None, DIAMOND, COIN, HERO, DIAMONDLEVEL99 };

    int ItemID = 0;
    std::string ItemName;  // a key of the UI text table
    PayEnum PayType = PayEnum::None;
    GetEnum GetType = GetEnum::None;
    int PayCount = 0;
    std::vector<int> RewardID;
    std::vector<int> RewardCount;  // the first is the number of coins given

    static constexpr std::string_view kTypeName = "StoreData";
    static void Columns(auto&& column) {
        column("ItemID", &StoreData::ItemID);
        column("ItemName", &StoreData::ItemName);
        column("PayType", &StoreData::PayType);
        column("GetType", &StoreData::GetType);
        column("PayCount", &StoreData::PayCount);
        column("RewardID", &StoreData::RewardID);
        column("RewardCount", &StoreData::RewardCount);
    }
};

std::string EnumName(StoreData::PayEnum value);
std::string EnumName(StoreData::GetEnum value);
