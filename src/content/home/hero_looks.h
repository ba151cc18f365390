// How the four playable heroes are presented before a run.
#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/sprite.h"
#include "framework/language/tr.h"

// The fields are plain literals, so that a look can be a compile-time constant and stand in other
// constexpr tables. In each text the order is simplified Chinese, traditional Chinese, English.
struct HeroLook {
    const char* art;  // the start of its pictures' names
    Tr name;
    Tr motto;
    Color color;

    // The path is put together at each call, since art is just a prefix: "fire" gives
    // "heroes/fire" here and "heroes/fire_splash" below. It must not be null, as it is appended to
    // a std::string.
    Sprite Figure() const { return std::string("heroes/") + art; }
    Sprite Splash() const { return std::string("heroes/") + art + "_splash"; }
};

// Being inline, these constants are one object each for all the sources that include them.
inline constexpr HeroLook kWarriorLook{"warrior",
                                       {"战士", "戰士", "Warrior"},
                                       {"锻造武器，包扎伤口", "鍛造武器，包紮傷口", "Forges and endures"},
                                       Color::Hex(0x4f86d9)};
inline constexpr HeroLook kAssassinLook{"assassin",
                                        {"刺客", "刺客", "Assassin"},
                                        {"飞身跃起，凌空突击", "飛身躍起，凌空突擊", "Strikes from above"},
                                        Color::Hex(0x8b62c9)};
inline constexpr HeroLook kFireLook{"fire",
                                    {"火法师", "火法師", "Fire Mage"},
                                    {"点燃敌人，再将其引爆", "點燃敵人，再將其引爆", "Sets foes ablaze"},
                                    Color::Hex(0xe0743c)};
inline constexpr HeroLook kPharmacistLook{"pharmacist",
                                          {"药剂师", "藥劑師", "Pharmacist"},
                                          {"撒毒，引爆药瓶", "撒毒，引爆藥瓶", "Brews and poisons"},
                                          Color::Hex(0x45a56b)};
