/*
 * Supplies the texts of the strengthening picks and turns a row into a message. Message() chooses
 * the language, and Message(amount) fills the number into the text so chosen.
 */
#include "tables/strengthen_card_info.h"

#include "framework/language/tr.h"
#include "tables/table_reader.h"

namespace {

// Takes the texts as simplified, traditional, English. The record declares English before
// traditional, and designated initialisers must follow the declaration, so the last two swap
// places in the body.
StrengthenCardInfo Pick(int number, const char* chinese, const char* traditional, const char* english) {
    return {.CardID = number,
            .CardMessage = chinese,
            .EnglishMessage = english,
            .TraditionalMessage = traditional};
}

}  // namespace

template <>
std::vector<StrengthenCardInfo> Table<StrengthenCardInfo>::Rows() {
    // Each text in all three languages carries one "{0}" for the amount, so a translation that
    // drops it would hide the number. Pick 10 puts a percent sign after it, so its amount is given
    // in whole percent: 20 reads as "20%".
    return {
        Pick(1, "每次进入新楼层回复生命值增加{0}", "每次進入新樓層回復生命值增加{0}",
             "+ {0} HP restored each time the Hero enters a new floor"),
        Pick(2, "每次进入新楼层增加当前武器攻击力{0}", "每次進入新樓層增加當前武器攻擊力{0}",
             "+ {0} Weapon Attack Power each time the Hero enters a new floor"),
        Pick(3, "获得的近战武器攻击力增加{0}", "獲得的近戰武器攻擊力增加{0}",
             "+ {0} Attack Power for Melee Weapons obtained"),
        Pick(4, "获得的远程武器攻击力增加{0}", "獲得的遠程武器攻擊力增加{0}",
             "+ {0} Attack Power for Ranged Weapons obtained"),
        Pick(5, "火焰引爆伤害增加{0}", "火焰引爆傷害增加{0}", "+{0} Flame Detonation Damage"),
        Pick(6, "冰冻的冻结回合数增加{0}", "冰凍的凍結回合數增加{0}", "+ {0} Turns Frozen"),
        Pick(7, "敌人收到的毒伤增加{0}", "敵人收到的毒傷增加{0}", "+ {0} Poison Damage to enemies"),
        Pick(8, "无携带武器时击败敌人后恢复生命值增加{0}", "無攜帶武器時擊敗敵人後恢復生命值增加{0}",
             "+ {0} HP restored when defeating enemies without having any weapons equipped"),
        Pick(9, "中毒状态下每损失1点生命值则增加当前武器攻击力增加{0}",
             "中毒狀態下每損失1點生命值則增加當前武器攻擊力增加{0}",
             "+{0} Weapon Attack Power for every 1 HP lost to poison"),
        Pick(10, "免疫炸弹伤害增加{0}%", "免疫炸彈傷害增加{0}%", "+ {0}% Immunity to Bomb damage "),
        Pick(11, "法杖的效果伤害加{0}", "法杖的效果傷害加{0}", "+{0} Staff Damage"),
        Pick(12, "角色最大生命值增加{0}", "角色最大生命值增加{0}", "+ {0} Character’s max HP"),
        Pick(13, "血瓶的回复量增加{0}", "血瓶的回復量增加{0}", "+{0} HP Restored from HP Potions"),
        Pick(14, "获得的所有武器攻击力增加{0}", "獲得的所有武器攻擊力增加{0}",
             "+{0} Attack Power for all weapons obtained"),
        Pick(15, "携带武器击败敌人后回复攻击力增加{0}", "攜帶武器擊敗敵人後回復攻擊力增加{0}",
             "+{0} Attack Power after defeating enemies with a weapon equipped"),
    };
}

// Comes after Rows is specialised, since the reader instantiated here calls it.
template class Table<StrengthenCardInfo>;

std::string StrengthenCardInfo::Message() const {
    // The language is chosen at each call and not stored in the row.
    return Tr{CardMessage, TraditionalMessage, EnglishMessage}.Text();
}

std::string StrengthenCardInfo::Message(int amount) const {
    // For pick 6 and an amount of 2, the English "+ {0} Turns Frozen" becomes "+ 2 Turns Frozen".
    return Format(Message(), amount);
}
