// The ten bosses. Their descriptions quote numbers from the rules of their kinds: change both together.
#include "tables/cards/card_rows.h"

namespace CardRows {

// The ids run from 1037 to 1046 and the levels from 1 to 10, so a boss's level is its id less
// 1036: 1041 is level 5. Each maxHp is minHp plus 5, and minHp rises by 5 from one boss to the
// next, except between 1044 and 1045, where it goes from 60 to 70. The older table in
// enemy_info.cpp copies the name and simplified Chinese description of ids 1037 to 1045 under its
// own ids 1051 to 1059, so a change to those texts shows there too, and those nine ids must stay.
std::vector<CardsInfo> Bosses() {
    // Texts stand in the order simplified Chinese, traditional Chinese, English. Neighbouring
    // string literals join without a gap, so a split English text needs a space before the first
    // closing quote. Where attack is above zero, it is the damage that the description quotes: 3
    // for the spider 1039, and 5 for 1044 before it mutates. It is zero for 1042, 1043 and 1045,
    // whose descriptions tell of 3 damage thrown back, of healing and summoning, and of an
    // explosion for 15; those numbers have no field in the row.
    return Make({
        {.id = 1037,
         .name = {"螃蟹", "螃蟹", "Crab"},
         .enemy = {.level = 1, .attack = 1, .minHp = 25, .maxHp = 30},
         .message =
             {"预警后你若仍停在它身旁的原位，会受到1点伤害，并被夹走3枚金币。",
              "預警後你若仍停在它身旁的原位，會受到1點傷害，並被夾走3枚金幣。",
              "Warns when you are next to it, then deals 1 damage and pinches 3 coins unless you move."}},
        {.id = 1038,
         .name = {"史莱姆之王", "史萊姆之王", "Slime King"},
         .enemy = {.level = 2, .attack = 2, .minHp = 30, .maxHp = 35},
         .message =
             {"每回合回复1点生命。预警后你若仍停在它身旁的原位，会受到2点伤害。",
              "每回合回復1點生命。預警後你若仍停在它身旁的原位，會受到2點傷害。",
              "Heals 1 HP each turn. Warns when you are next to it, then deals 2 damage unless you move."}},
        {.id = 1039,
         .name = {"剧毒蜘蛛", "劇毒蜘蛛", "Poisonous Spider"},
         .enemy = {.level = 3, .attack = 3, .minHp = 35, .maxHp = 40},
         .message = {"预警后你若仍停在它身旁的原位，会受到3点伤害并中毒，武器攻击力降低3点。免疫中毒。",
                     "預警後你若仍停在它身旁的原位，會受到3點傷害並中毒，武器攻擊力降低3點。免疫中毒。",
                     "Warns, then bites unless you move: 3 damage, poison, and 3 Attack off your weapon. "
                     "Immune to poison."}},
        {.id = 1040,
         .name = {"蓝骷髅", "藍骷髏", "Blue Skeleton"},
         .enemy = {.level = 4, .attack = 2, .minHp = 40, .maxHp = 45},
         .message = {"没有预警：只要你在它身旁，每回合都会受到2点伤害。免疫中毒、燃烧和冰冻。",
                     "沒有預警：只要你在它身旁，每回合都會受到2點傷害。免疫中毒、燃燒和冰凍。",
                     "Gives no warning: deals 2 damage every turn that you are next to it. Immune to poison, "
                     "fire and frost."}},
        {.id = 1041,
         .name = {"骷髅王", "骷髏死神", "Grim Reaper"},
         .enemy = {.level = 5, .attack = 5, .minHp = 45, .maxHp = 50},
         .message =
             {"有50%的几率闪避攻击。预警后你若仍停在它身旁的原位，会受到5点伤害。",
              "有50%的機率閃避攻擊。預警後你若仍停在它身旁的原位，會受到5點傷害。",
              "Dodges 50% of all hits. Warns when you are next to it, then deals 5 damage unless you move."}},
        {.id = 1042,
         .name = {"重型铠甲骑士", "重型鎧甲騎士", "Heavily Armored Knight"},
         .enemy = {.level = 6, .attack = 0, .minHp = 50, .maxHp = 55},
         .message =
             {"武器的直接攻击只能造成一半伤害，你还会受到3点反伤。冰冻时铠甲失效。",
              "武器的直接攻擊只能造成一半傷害，你還會受到3點反傷。冰凍時鎧甲失效。",
              "Takes half damage from weapon strikes, and each one costs you 3 HP. Freezing it stops both."}},
        {.id = 1043,
         .name = {"骷髅王", "骷髏王", "Skeleton King"},
         .enemy = {.level = 7, .attack = 0, .minHp = 55, .maxHp = 60},
         .message = {"每回合为一个受伤的敌人（包括自己）回复7点生命。每3回合召唤一个骷髅。",
                     "每回合為一個受傷的敵人（包括自己）回復7點生命。每3回合召喚一個骷髏。",
                     "Each turn, heals one wounded enemy for 7 HP, itself included. Summons a skeleton every "
                     "3 turns."}},
        {.id = 1044,
         .name = {"变异怪之王", "變異怪之王", "Mutant King"},
         .enemy = {.level = 8, .attack = 5, .minHp = 60, .maxHp = 65},
         .message = {"每回合回复1点生命，预警后对身旁的你造成5点伤害。场上只剩它一个敌人时会变异：生命值变为3"
                     "倍，伤害升至10点。",
                     "每回合回復1點生命，預警後對身旁的你造成5點傷害。場上只剩它一個敵人時會變異：生命值變為3"
                     "倍，傷害升至10點。",
                     "Heals 1 HP each turn; warns, then strikes for 5 damage. As the last enemy on the board "
                     "it mutates: 3 times the HP, 10 damage."}},
        {.id = 1045,
         .name = {"爆爆龙", "爆爆龍", "Exploding Dragon"},
         .enemy = {.level = 9, .attack = 0, .minHp = 70, .maxHp = 75},
         .message = {"每过三回合就会对周围造成15点爆炸伤害，请注意躲避。",
                     "每過三回合就會對周圍造成15點爆炸傷害，請註意躲避。", ""}},
        {.id = 1046,
         .name = {"恶魔王", "惡魔王", "Demon King"},
         .enemy = {.level = 10, .attack = 2, .minHp = 75, .maxHp = 80},
         .message = {"每回合回复2点生命，并向你投出火球，无论多远都会造成2点伤害。只有冰冻能让他停手。",
                     "每回合回復2點生命，並向你投出火球，無論多遠都會造成2點傷害。只有冰凍能讓他停手。",
                     "Each turn, heals 2 HP and hurls a fireball at you for 2 damage wherever you stand. "
                     "Only freezing stops him."}},
    });
}

}  // namespace CardRows
