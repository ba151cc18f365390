#include "content/cards/card_id.h"

#include <algorithm>
#include <string>

namespace {

// From the sword on, in the order of AttackWay; and in the order of Property.
constexpr std::array kKindNames{"sword", "bow", "wand", "spear", "hammer"};
constexpr std::array kElementNames{"normal", "fire", "ice", "poison"};

int KindIndex(AttackWay way) {
    return static_cast<int>(way) - static_cast<int>(AttackWay::Normal);
}

}  // namespace

int WeaponId(AttackWay way, Property element) {
    const auto row = std::ranges::find(kWeaponElements, element) - kWeaponElements.begin();
    return CardId::FirstWeapon + static_cast<int>(KindIndex(way) * std::ssize(kWeaponElements) + row);
}

Sprite WeaponSprite(AttackWay way, Property element) {
    return std::string("weapons/") + kKindNames.at(KindIndex(way)) + "_" +
           kElementNames[static_cast<int>(element)];
}
