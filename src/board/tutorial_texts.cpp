/*
 * Holds the tutorial's instructions in three languages and hands them out as one list in the
 * language in use. The position in the table is the only link between a text and its step: the
 * tutorial board keeps the list in tutorialString and picks from it by the counter tutorialNum. An
 * entry that is inserted, removed or moved therefore shifts the text of every step after it, and
 * the table must stay in the order in which the player meets the steps.
 */
#include "board/tutorial_texts.h"

#include "framework/language/tr.h"

namespace {

// Each entry has three fields: simplified Chinese, traditional Chinese, English. Neighbouring
// literals without a comma join into one string, so the commas alone separate the languages: the
// second entry has six literals but three fields. A dropped comma would merge two languages into
// one text. English pieces need a space at the break. Indexes 0 to 7 belong to the board and 8 to
// 14 to the home screen.
constexpr Tr kInstructions[]{
    // On the board.
    {"游戏采用战棋式的移动方式，点击与角色相邻的位置即可使角色移动，请点击指示方向的位置。",
     "遊戲採用戰棋式的移動方式，點擊與角色相鄰的位置即可使角色移動，請點擊指示方向的位置。",
     "The game adopts the same movement rules as war chess. Tap the position adjacent to the character to "
     "move the character there. Please tap the position in the indicated direction."},
    {"当角色点击怪物时会攻击怪物，"
     "在没有装备武器的情况下攻击敌人角色会受到等同于敌人血量的伤害，点击指示位置攻击怪物。",
     "當角色點擊怪物時會攻擊怪物，"
     "在沒有裝備武器的情況下攻擊敵人角色會受到等同於敵人血量的傷害，點擊指示位置攻擊怪物。",
     "Tap a monster to attack. If the character without a weapon attacks an enemy, he will receive damage "
     "equal to the enemy's HP. Tap the indicated position to attack the monster."},
    {"游戏中有多种障碍物,点击指示位置触发喷火器，喷火器会对所指方向一格方向的物体造成伤害，"
     "随后喷火器会被摧毁。",
     "遊戲中有多種障礙物,點擊指示位置觸發噴火器，噴火器會對所指方向一格方向的物體造成傷害，"
     "隨後噴火器會被摧毀。",
     "There are many obstacles throughout the game. Tap the indicated position to trigger the flamethrower. "
     "The flamethrower will deal damage to the object within a tile in the indicated direction. The "
     "flamethrower will then be destroyed."},
    {"当角色移动向尖刺时，如果尖刺指向角色，角色就会受到伤害,反之则摧毁尖刺。",
     "當角色移動向尖刺時，如果尖刺指向角色，角色就會受到傷害,反之則摧毀尖刺。",
     "When the character moves onto a spike, they will receive damage if the spike is facing them. Otherwise "
     "the spike will be destroyed."},
    {"血瓶是游戏中回复生命值的主要方式,点击指示位置喝下血瓶。",
     "血瓶是遊戲中回復生命值的主要方式,點擊指示位置喝下血瓶。",
     "The HP Potion is the main way to restore health in the game. Tap the indicated position to take the HP "
     "Potion."},
    {"武器是游戏中战斗的主要物品，点击指示位置装备一把普通剑。",
     "武器是遊戲中戰鬥的主要物品，點擊指示位置裝備一把普通劍。",
     "Weapons are the main items in battle in the game. Tap the indicated position to equip an ordinary "
     "sword."},
    {"当角色装备武器攻击敌人时，会对敌人造成等同武器攻击力的伤害,"
     "同时武器也会失去相应的攻击力,点击指示位置的敌人试试吧。",
     "當角色裝備武器攻擊敵人時，會對敵人造成等同武器攻擊力的傷害,"
     "同時武器也會失去相應的攻擊力,點擊指示位置的敵人試試吧。",
     "When the character with a weapon attacks an enemy, it will deal damage equal to the attack of the "
     "weapon. At the same time, the weapon will lose the corresponding amount of attack. Tap the enemy in "
     "the indicated position to try it."},
    {"击败怪物有几率掉落通往下一层的楼梯,当完成关卡的所有层数时即可过关,点击指示位置。",
     "擊敗怪物有機率掉落通往下一層的樓梯,當完成關卡的所有層數時即可過關,點擊指示位置。",
     "There is a chance of a defeated monster dropping the stairway leading to the next floor. You will pass "
     "the stage when all floors have been completed. Tap the indicated position.。"},
    // On the home screen.
    {"在游戏里你可以用游戏中获取的金币升级你的角色,点击指示位置打开英雄页面",
     "在遊戲裡你可以用遊戲中獲取的金幣升級你的角色,點擊指示位置打開英雄頁面",
     "You can use the Coins obtained in the game to upgrade your character. Tap the indicated position to "
     "open the Hero screen."},
    {"游戏中可升级的技能分为通用技能和角色技能，升级通用技能的效果应用到全部角色，"
     "升级角色技能只对对应角色有效，点击指示位置升级技能",
     "遊戲中可升級的技能分為通用技能和角色技能，升級通用技能的效果應用到全部角色，"
     "升級角色技能只對對應角色有效，點擊指示位置升級技能",
     "The skills that can be upgraded in the game are divided into general skills and character skills. The "
     "effects of upgrading general skills are applied to all characters. Upgrading a character skill will "
     "only take effect on the corresponding characters. Tap the indicated position to upgrade the skill."},
    {"点击指示位置关闭英雄页面", "點擊指示位置關閉英雄頁面",
     "Tap the indicated position to close the Hero screen"},
    {"点选地图上的关卡选择你想要挑战的关卡,点击指示位置选择第一关",
     "點選地圖上的關卡選擇你想要挑戰的關卡,點擊指示位置選擇第一關",
     "Tap a stage on the map to select the one you wish to challenge. Tap the indicated position to select "
     "the first stage."},
    {"点击指示位置开始游戏", "點擊指示位置開始遊戲", "Tap the indicated position to start the game"},
    {"点击指示位置选取角色", "點擊指示位置選取角色", "Click to select a role in the indicated location"},
    {"点击指示位置进入游戏", "點擊指示位置進入遊戲", "Click to start in the indicated location"},
};

}  // namespace

// Builds a new list on each call, with the language settled by Text() at that moment.
// GameStart_Tutorial stores the result once per start, so strings it already holds do not follow a
// later change of language; that takes another call.
std::vector<std::string> TutorialTexts() {
    std::vector<std::string> texts;
    for (const Tr& instruction : kInstructions)
        texts.push_back(instruction.Text());
    return texts;
}
