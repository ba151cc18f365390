/*
 * Supplies the store's three coin packs, all paid in diamonds, and the names of its enum values.
 */
#include "tables/store_data.h"

#include "tables/table_reader.h"

namespace {

constexpr int kCoinRewardId = 1;

StoreData CoinPack(int id, const char* name, int diamonds, int coins) {
    // Both reward lists have three places, and the two unused ones stay 0. CoinPack(4, ..., 50,
    // 2500) takes 50 diamonds and gives 2500 coins.
    return {
        .ItemID = id,
        .ItemName = name,
        .PayType = StoreData::PayEnum::DIAMOND,
        .GetType = StoreData::GetEnum::COIN,
        .PayCount = diamonds,
        .RewardID = {kCoinRewardId, 0, 0},
        .RewardCount = {coins, 0, 0},
    };
}

}  // namespace

template <>
std::vector<StoreData> Table<StoreData>::Rows() {
    return {
        CoinPack(4, "一小袋金币", 50, 2500),
        CoinPack(5, "一袋金币", 120, 6000),
        CoinPack(6, "一桶金币", 300, 18000),
    };
}

template class Table<StoreData>;

std::string EnumName(StoreData::PayEnum value) {
    // Names stand at the position of their value: DIAMOND is 2, so an empty text fills place 1.
    return NameOrNumber(value, {"None", "", "DIAMOND"});
}

std::string EnumName(StoreData::GetEnum value) {
    return NameOrNumber(value, {"None", "DIAMOND", "COIN", "HERO", "DIAMONDLEVEL99"});
}
