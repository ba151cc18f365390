// The sixteen relics; "{0}" is the amount at the relic's level.
#include "tables/cards/card_rows.h"

namespace CardRows {

// Message(int) in CardsInfo puts the caller's amount in place of "{0}", while Message() without an
// argument returns the text with the mark still in it. The mark stands once in each of the three
// languages, and an edited text must keep it in all three, or that language no longer shows the
// amount. One amount can serve two effects: for 3008, 5 reads as 5 more maximum HP and 5 more HP
// from potions. In 3007 and 3013 a percent sign follows the mark, so the amount is a whole
// percentage: 30 reads as 30%.
std::vector<CardsInfo> Relics() {
    // No row gives enemy numbers, so level, attack and both HP limits come out as zero. Four rows,
    // 3007, 3008, 3010 and 3013, set isRare, which becomes RelicsIsRare; the other twelve keep
    // false. Effects written without the mark don't vary with the amount: 3010 tells of immunity
    // to poison whatever the amount is, and 3009 counts by 1 HP lost, so with an amount of 2,
    // losing 3 HP reads as 6 more attack. Long English texts are split into two literals that join
    // without a gap, so the first must end in a space.
    return Make({
        {.id = 3001,
         .name = {"生锈的箭头", "生銹的箭頭", "Rusty Arrowhead"},
         .message = {"神箭的箭头，想必射杀过强大的怪物。获得的远程武器攻击力+{0}。",
                     "神箭的箭頭，想必射殺過強大的怪物。獲得的遠程武器攻擊力+{0}。",
                     "An arrowhead from a Divine Arrow that must have killed some kind of powerful monsters. "
                     "+{0} Attack Power for Ranged Weapons obtained."}},
        {.id = 3002,
         .name = {"圣杯", "聖杯", "Grail"},
         .message = {"闪闪发光的琉璃杯，据说能带来好运。每次获得的金币+{0}。",
                     "閃閃發光的琉璃杯，據說能帶來好運。每次獲得的金幣+{0}。",
                     "A glistening glass cup that is said to bring good luck.  +{0} Coins each time."}},
        {.id = 3003,
         .name = {"露水瓶", "露水瓶", "Dew Bottle"},
         .message = {"收集四周的露水，英雄每进入新楼层时回复{0}点生命。",
                     "收集四周的露水，英雄每進入新樓層時回復{0}點生命。",
                     "Collects the dew from the surrounding area and restores {0} HP each time the Hero "
                     "enters a new floor."}},
        {.id = 3004,
         .name = {"红戒指", "紅戒指", "Ruby Ring"},
         .message = {"据说是吸血鬼的戒指。未装备武器时击败敌人，回复{0}点生命。",
                     "據說是吸血鬼的戒指。未裝備武器時擊敗敵人，回復{0}點生命。",
                     "Said to be the ring of a vampire. Restores {0} HP when defeating enemies without "
                     "having any weapons equipped."}},
        {.id = 3005,
         .name = {"火珠", "火珠", "Fire Bead"},
         .message = {"蕴含火焰之力的宝珠。火焰引爆伤害+{0}。", "蘊含火焰之力的寶珠。火焰引爆傷害+{0}。",
                     "A pearl that contains the power of flame. +{0} Flame Detonation Damage."}},
        {.id = 3006,
         .name = {"冰珠", "冰珠", "Ice Bead"},
         .message = {"蕴含寒冰之力的宝珠。冰冻回合数+{0}。", "蘊含寒冰之力的寶珠。冰凍回合數+{0}。",
                     "A pearl that contains the power of ice. +{0} Turns frozen."}},
        {.id = 3007,
         .name = {"石盾", "石盾", "Stone Shield"},
         .isRare = true,
         .message = {"精致的石盾，看起来十分坚固。免疫尖刺伤害，受到的炸弹伤害降低{0}%。",
                     "精緻的石盾，看起來十分堅固。免疫尖刺傷害，受到的炸彈傷害降低{0}%。",
                     "An exquisite stone shield, it looks quite sturdy. Grants immunity to Spike Damage and "
                     "reduces Bomb Damage by {0}%."}},
        {.id = 3008,
         .name = {"黄金甲", "黃金甲", "Golden Armor"},
         .isRare = true,
         .message = {"不知是谁留下的铠甲，做工极为精良。英雄的最大生命值和血瓶回复量+{0}。",
                     "不知是誰留下的鎧甲，做工極為精良。英雄的最大生命值和血瓶回復量+{0}。",
                     "It's uncertain who left this armor behind, but it is very finely crafted. +{0} Hero’s "
                     "Max HP and HP Restored from HP Potions."}},
        {.id = 3009,
         .name = {"魔术娃娃", "巫術娃娃", "Voodoo Doll"},
         .message = {"女巫的宝贝。每因中毒损失1点生命，武器攻击力+{0}。",
                     "女巫的寶貝。每因中毒損失1點生命，武器攻擊力+{0}。",
                     "A witch's treasure. +{0} Weapon Attack Power for every 1 HP lost to poison."}},
        {.id = 3010,
         .name = {"毒牙", "毒牙", "Fang"},
         .isRare = true,
         .message = {"巨蛇的獠牙。角色免疫中毒，剧毒武器的攻击力+{0}。",
                     "巨蛇的獠牙。角色免疫中毒，劇毒武器的攻擊力+{0}。",
                     "The fang of a giant serpent. Grants character immunity to poison and adds {0} Attack "
                     "Power to Poisonous Weapons."}},
        {.id = 3011,
         .name = {"毒珠", "毒珠", "Poisonous Bead"},
         .message = {"蕴含剧毒之力的宝珠。敌人受到的中毒伤害+{0}。",
                     "蘊含劇毒之力的寶珠。敵人受到的中毒傷害+{0}。",
                     "A bead that contains the power of poison. +{0} Poison Damage to enemies."}},
        {.id = 3012,
         .name = {"磨刀石", "磨刀石", "Whetstone"},
         .message = {"古老的磨刀石。英雄每进入新楼层时，武器攻击力+{0}。",
                     "古老的磨刀石。英雄每進入新樓層時，武器攻擊力+{0}。",
                     "An ancient whetstone for sharpening weapons. +{0} Weapon Attack Power each time the "
                     "Hero enters a new floor."}},
        {.id = 3013,
         .name = {"凤凰羽毛", "鳳凰羽毛", "Phoenix Feather"},
         .isRare = true,
         .message = {"凤凰落下的羽毛，散发着火焰的气息。英雄首次受到致命伤害时，回复{0}%的生命。",
                     "鳳凰落下的羽毛，散發著火焰的氣息。英雄首次受到致命傷害時，回復{0}%的生命。",
                     "A feather shed from a phoenix which exudes flame breath. Restores {0}% HP the first "
                     "time a Hero receives fatal damage."}},
        {.id = 3014,
         .name = {"断剑", "斷劍", "Broken Sword"},
         .message = {"做工精湛，可惜已经折断。获得的近战武器攻击力+{0}。",
                     "做工精湛，可惜已經折斷。獲得的近戰武器攻擊力+{0}。",
                     "The craftsmanship is exquisite, but it is broken. +{0} Attack Power for Melee Weapons "
                     "obtained."}},
        {.id = 3015,
         .name = {"女神像", "女神像", "Goddess Statue"},
         .message = {"似乎拥有不可思议的魔力。法杖伤害+{0}。", "似乎擁有不可思議的魔力。法杖傷害+{0}。",
                     "It seems to have incredible magical properties. +{0} Staff Damage."}},
        {.id = 3016,
         .name = {"魔法石", "魔法石", "Magic Stone"},
         .message = {"散发着神秘力量的石头。装备武器击败敌人后，攻击力+{0}。",
                     "散發著神祕力量的石頭。裝備武器擊敗敵人後，攻擊力+{0}。",
                     "A stone that exudes a mysterious power. +{0} Attack Power after defeating enemies with "
                     "a weapon equipped."}},
    });
}

}  // namespace CardRows
