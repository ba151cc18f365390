// A weapon's kind and element, wherever it is: on the board, in the shop or in the hero's hand.
#pragma once

// Bare hands, sword, bow, staff, spear, hammer.
enum class AttackWay { Null, Normal, Remote, Magic, DoubleheadSpear, Hammer };

enum class Property { Null, Fire, Ice, Poison };

// Bows and staffs share one upgrade and one relic, and the other kinds share another.
constexpr bool IsRanged(AttackWay way) {
    return way == AttackWay::Remote || way == AttackWay::Magic;
}
