// The pictures of the twenty weapons. Each points to the upper right.
#pragma once

#include <array>
#include <string>

#include "board/cards/weapon.h"
#include "engine/scene/sprite.h"

inline constexpr std::array kWeaponKinds{AttackWay::Normal, AttackWay::Remote, AttackWay::Magic,
                                         AttackWay::DoubleheadSpear, AttackWay::Hammer};
inline constexpr std::array kElements{Property::Null, Property::Fire, Property::Ice, Property::Poison};

inline Sprite WeaponSprite(AttackWay way, Property element) {
    // In the order of AttackWay and of Property.
    constexpr std::array kKindNames{"", "sword", "bow", "wand", "spear", "hammer"};
    constexpr std::array kElementNames{"normal", "fire", "ice", "poison"};
    return std::string("weapons/") + kKindNames[static_cast<int>(way)] + "_" +
           kElementNames[static_cast<int>(element)];
}
