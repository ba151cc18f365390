// The hero table: code, base hit points and unlock price of the four heroes on offer (ids 5001 to 5004).
#pragma once

#include "framework/values/xvalue.h"
#include "tables/table.h"

struct HeroInfo : Table<HeroInfo> {
    int HeroID = 0;
    std::string HeroName;  // the code that ends this hero's saved keys
    RVFramework::Xint HP;
    RVFramework::Xint UnLockMoney;

    static constexpr std::string_view kTypeName = "HeroInfo";
    static void Columns(auto&& column) {
        column("HeroID", &HeroInfo::HeroID);
        column("HeroName", &HeroInfo::HeroName);
        column("HP", &HeroInfo::HP);
        column("UnLockMoney", &HeroInfo::UnLockMoney);
    }
};
