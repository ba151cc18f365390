// The words in which the panels between runs speak of levels.
#pragma once

#include "framework/language/tr.h"

constexpr Tr kLevelLine{"等级:{0}", "等級:{0}", "Lv:{0}"};
constexpr Tr kMaxLevel{"最大", "最大", "Max"};
constexpr Tr kNotOwned{"未解锁", "未解鎖", "Not unlock"};
