// The heroes that a player can choose, and the controls that belong to each.
#pragma once

#include <array>

#include "creatures/hero/hero_manager.h"

namespace campaign {

struct HeroChoice {
    const char* button;  // on the hero choice
    const char* tab;     // on the upgrade panel
    Ref<HeroManager>& manager;
};

inline const HeroChoice kWarrior{"WarriorButton", "WaHTab", WaHManager::instance};
inline const std::array<HeroChoice, 3> kHeroesForSale{{
    {"AssassinButton", "AsHTab", AsHManager::instance},
    {"FireButton", "FiHTab", FiHManager::instance},
    {"PharmacistButton", "PhHTab", PhHManager::instance},
}};

}  // namespace campaign
