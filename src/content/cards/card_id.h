// The card table's ids of the items, hazards and buildings, and which picture each weapon has.
#pragma once

#include <array>

#include "board/cards/weapon.h"
#include "engine/scene/sprite.h"

namespace CardId {

enum : int {
    None = 0,
    FirstWeapon = 2001,
    Path = 2021,
    Potion = 2022,
    Bomb = 2023,
    Chest = 2024,
    Casino = 2025,
    Coin = 2026,
    Fate = 2027,
    Flamethrower = 2028,
    Poison = 2029,
    Transfer = 2030,
    Shop = 2031,
    Spikes = 2032,
    Stairs = 2033,
    Rock = 2034,
    Gem = 2035,
};

}  // namespace CardId

inline constexpr std::array kWeaponKinds{AttackWay::Normal, AttackWay::Remote, AttackWay::Magic,
                                         AttackWay::DoubleheadSpear, AttackWay::Hammer};
// The order of each kind's four rows in the table.
inline constexpr std::array kWeaponElements{Property::Null, Property::Poison, Property::Fire, Property::Ice};

int WeaponId(AttackWay way, Property element);
Sprite WeaponSprite(AttackWay way, Property element);
