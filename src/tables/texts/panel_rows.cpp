// Texts of the casino, the help pages, the store and the other panels.
#include "tables/texts/text_rows.h"

namespace TextRows {

// The last of the four families that LanguageInfo joins, so these rows end the table. Label is for
// a text whose simplified Chinese is also its key; Keyed gives the key apart from the texts.
// Rewording the first argument of a Label therefore changes the key, and each lookup must change
// with it: the store's ItemName values "一小袋金币", "一袋金币" and "一桶金币" are found here. Keys must differ
// from those in the other families too, but texts may repeat: "提示" and "普通模式介绍6" both read "Tips"
// in English.
std::vector<LanguageInfo> Panels() {
    // Texts go in the order simplified, traditional, English. A key is matched exactly, spaces
    // included: "楼层" gives "Floor rewards", while "楼 层" gives "Floor". The traditional texts are
    // not always a character-by-character conversion, as "邮箱" becomes "信箱", so they cannot be
    // regenerated from the simplified ones. Long texts are split into adjacent literals, which the
    // compiler joins with nothing between them, so an English piece must carry its own space at
    // the break, as in "every five floors cleared, " before "and one chance". The "\n" in "无尽模式介绍"
    // starts its second point on a new line in all three languages.
    return {
        Label("「不要怂就是干」大冒险", "「不要慫就是拚」大冒險", ""),
        Label("提示：投入的东西有50%双倍返还或者失去", "提示：投入的東西有50%雙倍返還或者失去", ""),
        Label("放入", "放入", ""),
        Label("确认放入", "確認放入", ""),
        Label("今晚吃鸡！", "今晚吃雞！", ""),
        Label("恭喜！投入的属性双倍返还！！", "恭喜！投入的屬性雙倍返還！！", ""),
        Label("多谢惠顾", "多謝惠顧", ""),
        Keyed("", {}),
        Keyed("楼层", {"楼层奖励", "樓層獎勵", "Floor rewards"}),
        Label("邮箱", "信箱", "Mailbox"),
        Label("广告解锁", "廣告解鎖", "Watch ads to unlock"),
        Label("通关奖励", "通關獎勵", "Rewards for Completion"),
        Keyed(
            "无尽模式介绍",
            {"1.在无尽模式中每通过5楼层可获得一次选择增益的机会，每通过10层可保存一次楼层数(最多保存至100层)"
             "。玩家可从保存的最高楼层数开始游戏。\n2.无尽游戏中掉落的货币为宝石，高级遗物只能用宝石抽取。",
             "1.在無盡模式中每通過5樓層可獲得一次選擇增益的機會，每通過10層可儲存一次樓層數(最多儲存至100層)"
             "。玩家可從儲存的最高樓層數開始遊戲。\n2.無盡遊戲中掉落的貨幣為寶石，高級遺物只能用寶石抽取。",
             "1. In Infinity Mode, players will be granted one chance for a buff every five floors cleared, "
             "and one chance to save their progress every 10 floors cleared (up to 100 floors). Players may "
             "start from the highest floor saved. \n2. Gems are the currency that is dropped in Infinity "
             "Mode. Advanced relics can only be drawn using gems."}),
        Keyed("普通模式介绍1",
              {"击败敌人找到楼梯通向最高层过关", "擊敗敵人找到樓梯通向最高層過關",
               "Defeat enemies, locate the staircase, and ascend to the highest floor to clear the level."}),
        Keyed("普通模式介绍2",
              {"长按卡牌可以查看卡牌信息", "長按卡牌可以查看卡牌資訊", "Hold to check card information."}),
        Keyed("普通模式介绍3",
              {"点击角色周围的格子", "點擊角色周圍的格子", "Click the box surrounding the character."}),
        Keyed("普通模式介绍4", {"滑动任意地方", "滑動任意地方", "Swipe anywhere."}),
        Keyed(
            "普通模式介绍5",
            {"角色附近的怪物会跟随移动（怪物跟随优先级为：上下左右）。每当角色移动，就会生成物体在随机空位。",
             "角色附近的怪物會跟隨移動（怪物跟隨優先級為：上下左右）。每當角色移動，就會生成物體在隨機空位。",
             "Monsters in the vicinity of the character will move according to the players’ direction "
             "(priority: up, down, left, right). An object will be created at a random, vacant place every "
             "time the character moves."}),
        Keyed("普通模式介绍6", {"温馨提示", "溫馨提示", "Tips"}),
        Label("金币礼包", "金幣禮包", "Coin Pack"),
        Label("被动技能", "被動技能", "Passive"),
        Label("成就", "成就", "Achievement"),
        Label("游戏操作", "遊戲操作", "operation"),
        Label("游戏目标", "遊戲目標", "target"),
        Label("跟随提示", "跟隨提示", "following"),
        Label("精英", "精英", "Elite"),
        Label("难关", "難關", "Hard"),
        Keyed("广告复活",
              {"是否观看广告复活？", "是否觀看廣告復活？", "Whether to watch ads to resurrec？t"}),
        Label("确定", "確定", "Comfirm"),
        Label("取消", "取消", "Cancel"),
        Label("楼 层", "樓 層", "Floor"),
        Label("最终敌人", "最終敵人", "Boss"),
        Label("一小袋金币", "壹小袋金幣", "Small bag of coins"),
        Label("一袋金币", "壹袋金幣", "Bag of coins"),
        Label("一桶金币", "壹桶金幣", "A bucket of coins"),
        Label("无尽模式", "無盡模式", "Endless Mode"),
        Label("提示", "提示", "Tips"),
        Label("每日福利", "每日福利", "Daily welfare"),
        Label("金币福利", "金幣福利", "Gold welfare"),
        Label("钻石福利", "鑽石福利", "Diamond welfare"),
        Label("商店", "商店", "Shop"),
        Label("跳过", "跳過", "skip"),
        Label("游戏结束", "遊戲結束", "Game Over"),
        Label("游戏胜利", "遊戲勝利", "Game Win"),
        Label("英雄", "英雄", "HERO"),
        Label("三倍金币", "三倍金幣", "Coins x 3"),
        Label("点击进入游戏", "點擊進入遊戲", "Click to enter the game"),
        Label("感谢游玩", "感謝遊玩", "Thanks for playing this game"),
        Label("本关有终极敌人，建议升级你的角色之后挑战。", "本關有終極敵人，建議升級你的角色之後挑戰。",
              "This is the boss level It is recommended that you upgrade your character and challenge it."),
        Label("去升级", "去升級", "To upgrade"),
        Label("准备好了", "準備好了", "ready"),
        Label("解锁", "解鎖", "unlock"),
        Label("切换语言后将退出游戏。", "切換語言後將退出遊戲。",
              "You will exit the game after switching languages."),
        Label("福利", "福利", "welfare"),
        Label("领取", "領取", "Get"),
        Label("马上领取", "馬上領取", "Get it now"),
        Label("楼层奖励0/20", "楼层奖励0/20", "Floor Rewards 0/20"),
        Label("恭喜获得200金币", "恭喜獲得200金幣", "Congratulations on getting 200 Gold"),
        Keyed("自动登录失败", {"自动登录失败，请重新尝试！", "自動登入失敗，請重新嘗試！",
                               "Auto login failed, please try again!"}),
        Keyed("登录失败", {"登录失败！", "登入失敗！", "Login failed！"}),
        Label("最大", "最大", "Max"),
        Label("游戏提示", "遊戲提示", "Game Tips"),
        Label("点击关闭", "點擊關閉", "Click to Close"),
    };
}

}  // namespace TextRows
