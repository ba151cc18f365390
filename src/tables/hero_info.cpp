/*
 * Supplies the fixed rows of the hero table, keyed by HeroID, and instantiates the lookups that
 * serve them.
 */
#include "tables/hero_info.h"

#include "tables/table_reader.h"

template <>
std::vector<HeroInfo> Table<HeroInfo>::Rows() {
    return {
        {.HeroID = 5001, .HeroName = "WaH", .HP = 15, .UnLockMoney = 0},      // warrior
        {.HeroID = 5002, .HeroName = "AsH", .HP = 15, .UnLockMoney = 20000},  // assassin
        {.HeroID = 5003, .HeroName = "PhH", .HP = 15, .UnLockMoney = 20000},  // pharmacist
        {.HeroID = 5004, .HeroName = "FiH", .HP = 15, .UnLockMoney = 20000},  // fire hero
    };
}

// Has to stay below the specialisation of Rows, which the instantiated reader calls.
template class Table<HeroInfo>;
