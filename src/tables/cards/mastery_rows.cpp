// The general upgrades. The names of 4019 and 4020 go with each other's description, and the upgrade
// screen reads them crosswise.
#include "tables/cards/card_rows.h"

namespace CardRows {

std::vector<CardsInfo> Masteries() {
    return Make({
        {.id = 4017,
         .name = {"近战精通", "近戰精通", "Melee Mastery"},
         .message = {"剑、矛、锤的攻击力+{0}", "劍、矛、錘的攻擊力+{0}",
                     "+{0} Sword, Spear and Hammer Attack"}},
        {.id = 4018,
         .name = {"远程精通", "遠程精通", "Ranged Mastery"},
         .message = {"弓、法杖的攻击力+{0}", "弓、法杖的攻擊力+{0}", "+{0} Bow and Staff Attack"}},
        {.id = 4019,
         .name = {"药剂精通", "藥劑精通", "Potion Mastery"},
         .message = {"角色基础生命值+{0}", "角色基礎生命值+{0}", "+{0} Character Base HP"}},
        {.id = 4020,
         .name = {"生命精通", "生命精通", "HP Mastery"},
         .message = {"关卡内血瓶的回复量+{0}", "關卡內血瓶的回復量+{0}",
                     "+{0} HP Restored from in-game HP Potions"}},
    });
}

}  // namespace CardRows
