// The weapons: five kinds, each plain and in three elements. A description tells the kind, then the element.
#include "tables/cards/card_rows.h"

namespace CardRows {
namespace {

// The kind texts are whole sentences, since a plain weapon shows one alone and the others add an
// element's sentence to it.
constexpr Tr kSword{"劈砍一个敌人，并消耗相应的攻击力。", "劈砍一個敵人，並消耗相應的攻擊力。",
                    "Strikes one enemy, spending Attack on the damage dealt."};
constexpr Tr kBow{"箭矢会贯穿目标，同时命中其身后的两格。", "箭矢會貫穿目標，同時命中其身後的兩格。",
                  "Arrows pierce the target and also hit the two cards behind it."};
constexpr Tr kStaff{"攻击时，场上其他所有敌人也会受到1点伤害。", "攻擊時，場上其他所有敵人也會受到1點傷害。",
                    "Each strike also deals 1 damage to every other enemy on the board."};
constexpr Tr kSpear{"攻击时，同时刺中你身后的一格。", "攻擊時，同時刺中你身後的一格。",
                    "Each thrust also hits the card behind you."};
// By this text, a hit of 5 deals 5 to the cards around the target, while a hit of 6 deals 3.
constexpr Tr kHammer{
    "攻击时震击目标四周：伤害为偶数时减半，为奇数时不减。",
    "攻擊時震擊目標四周：傷害為偶數時減半，為奇數時不減。",
    "Also hits the cards around the target: in full if the damage is odd, for half if it is even."};

// By this text, an enemy at 3 HP goes to 2 and then to 1, where poison takes no more.
constexpr Tr kPoison{"使敌人中毒，每回合损失1点生命，但不会致命。",
                     "使敵人中毒，每回合損失1點生命，但不會致命。",
                     "Poisons enemies for 1 HP a turn, down to their last."};
// The numbers are fixed in the text, so they leave out what relic 3005 adds to the detonation.
constexpr Tr kFlame{"点燃敌人，3回合后引爆，造成3点伤害。", "點燃敵人，3回合後引爆，造成3點傷害。",
                    "Ignites enemies, who take 3 damage after 3 turns."};
constexpr Tr kFrost{"冰冻敌人，使其2回合无法行动。", "冰凍敵人，使其2回合無法行動。",
                    "Freezes enemies, who miss their next 2 turns."};

CardsInfo Weapon(int id, const Tr& name, const Tr& kind) {
    return Make({.id = id, .name = name, .message = kind});
}

// Starts from the plain weapon's card and appends the element in each language: 2002 reads as
// kSword followed by kPoison.
CardsInfo Weapon(int id, const Tr& name, const Tr& kind, const Tr& element) {
    CardsInfo card = Weapon(id, name, kind);
    card.CardMessage.append(element.chinese);
    card.TraditionalChineseMessage.append(element.traditional);
    // English needs a space between the two sentences; the Chinese ones end in a full-width stop
    // and need none.
    card.EnglishMessage.append(" ").append(element.english);
    return card;
}

}  // namespace

// Ids go by kind, then element: 2001 + 4 * kind + element, with sword, bow, staff, spear and
// hammer as 0 to 4, and plain, poison, flame and frost as 0 to 3. The flame spear is 2001 + 12 + 2
// = 2015.
std::vector<CardsInfo> Weapons() {
    return {
        Weapon(2001, {"铁剑", "鐵劍", "Iron Sword"}, kSword),
        Weapon(2002, {"剧毒剑", "劇毒劍", "Poisonous Sword"}, kSword, kPoison),
        Weapon(2003, {"火焰剑", "火焰劍", "Flame Sword"}, kSword, kFlame),
        Weapon(2004, {"寒冰剑", "寒冰劍", "Frost Sword"}, kSword, kFrost),
        Weapon(2005, {"结实长弓", "結實長弓", "Sturdy Longbow"}, kBow),
        Weapon(2006, {"剧毒弓箭", "劇毒弓箭", "Poisonous Arrow"}, kBow, kPoison),
        Weapon(2007, {"火焰弓", "火焰弓", "Flame Bow"}, kBow, kFlame),
        Weapon(2008, {"寒冰弓", "寒冰弓", "Frost Bow"}, kBow, kFrost),
        Weapon(2009, {"破旧法杖", "破舊法杖", "Rickety Staff"}, kStaff),
        Weapon(2010, {"剧毒法杖", "劇毒法杖", "Poisonous Staff"}, kStaff, kPoison),
        Weapon(2011, {"火焰法杖", "火焰法杖", "Flame Staff"}, kStaff, kFlame),
        Weapon(2012, {"寒冰法杖", "寒冰法杖", "Frost Staff"}, kStaff, kFrost),
        Weapon(2013, {"双头矛", "雙頭矛", "Double-ended Spear"}, kSpear),
        Weapon(2014, {"剧毒双头矛", "劇毒雙頭矛", "Poisonous Double-ended Spear"}, kSpear, kPoison),
        Weapon(2015, {"火焰双头矛", "火焰雙頭矛", "Flame Double-ended Spear"}, kSpear, kFlame),
        Weapon(2016, {"寒冰双头矛", "寒冰雙頭矛", "Frost Double-ended Spear"}, kSpear, kFrost),
        Weapon(2017, {"锤", "錘", "Hammer"}, kHammer),
        Weapon(2018, {"剧毒锤", "劇毒錘", "Poisonous Hammer"}, kHammer, kPoison),
        Weapon(2019, {"火焰锤", "火焰錘", "Flame Hammer"}, kHammer, kFlame),
        Weapon(2020, {"寒冰锤", "寒冰錘", "Frost Hammer"}, kHammer, kFrost),
    };
}

}  // namespace CardRows
