// The story. Keys of slashes separate the five dialogues; "plot42" is the backstory.
// Martin is eager, Roselle sharp, Alvin exact and the Demon King amused; Freud hardly speaks.
#include "tables/texts/text_rows.h"

namespace TextRows {

// The three texts in braces go by position: simplified Chinese, traditional Chinese, English.
// Keyed moves them into the named fields of LanguageInfo, so two swapped texts would still compile
// and show the wrong language. Keyed also makes its own strings, so a row owns its text.
// Neighbouring literals with no comma between them are one text: the English pieces carry the
// space at the break, while the Chinese pieces of plot42 need none. A comma lost between two
// languages would join them, move the English into the traditional field and leave the English
// field empty.
std::vector<LanguageInfo> Story() {
    // Rows with empty braces hold no text: the four keys of slashes and plot41. Each separator is
    // one slash longer than the last, which keeps the keys distinct. They cut the story into plot1
    // to 8, 9 to 17, 18 to 24, 25 to 32 and 33 to 40, and the plot numbers run on across the cuts.
    // Each dialogue opens with a narrated row; its other rows begin with the speaker's name and an
    // ASCII colon in all three languages. Chinese colons inside a sentence, as in plot38, are
    // full-width. Keep that difference when adding a line.
    return {
        Keyed(
            "plot1",
            {"小船在黎明时分靠上了恶魔岛。传送女神像和恶魔王都藏在浓雾深处，四人决定先找一支巡逻队问问路。",
             "小船在黎明時分靠上了惡魔島。傳送女神像和惡魔王都藏在濃霧深處，四人決定先找一支巡邏隊問問路。",
             "At dawn the boat grinds ashore on Demon Island. Somewhere in the mist stand the goddess statue "
             "of teleportation and the Demon King. To find their way, the four decide to question a patrol "
             "first."}),
        Keyed("plot2", {"罗塞尔:海图上它明明只有指甲盖那么大。这得找到什么时候？",
                        "羅塞爾:海圖上它明明只有指甲那麼大。這得找到什麼時候？",
                        "Roselle: On the chart this island was the size of my thumbnail. We'll be searching "
                        "for weeks."}),
        Keyed("plot3", {"马丁:简单！见一个打一个，打光了，恶魔王自己就出来了！",
                        "馬丁:簡單！見一個打一個，打光了，惡魔王自己就出來了！",
                        "Martin: Easy! We flatten everything that moves, and the king comes out to see what "
                        "the noise is!"}),
        Keyed(
            "plot4",
            {"阿尔文:照我估算，还没见到他，我们就先累倒三回了。",
             "阿爾文:照我估算，還沒見到他，我們就先累倒三回了。",
             "Alvin: By my estimate we would drop from exhaustion three times over before we ever saw him."}),
        Keyed("plot5", {"马丁:那你倒是说个更好的办法啊，大学者。", "馬丁:那你倒是說個更好的辦法啊，大學者。",
                        "Martin: Go on then, professor. Got a better idea?"}),
        Keyed("plot6", {"阿尔文:那边就有一群怪物。我们去打听打听，记得留一个能说话的。",
                        "阿爾文:那邊就有一群怪物。我們去打聽打聽，記得留一個能說話的。",
                        "Alvin: There is a band of monsters just over there. Let us ask them. Do leave one "
                        "able to talk."}),
        Keyed("plot7", {"弗洛伊德:同意。", "弗洛伊德:同意。", "Freud: Agreed."}),
        Keyed("plot8", {"马丁:先打再问，这我拿手。出发！", "馬丁:先打再問，這我拿手。出發！",
                        "Martin: Hit first, ask after. That I can do. Come on!"}),
        Keyed("/", {}),
        Keyed("plot9",
              {"缴获的地图上，恶魔王的城堡远在恶魔森林和恶魔沼泽之外。众人决定一口气穿过森林，向西突围。",
               "繳獲的地圖上，惡魔王的城堡遠在惡魔森林和惡魔沼澤之外。眾人決定一口氣穿過森林，向西突圍。",
               "A captured map shows the Demon King's castle beyond the demon forest and the demon swamp. "
               "The party resolves to rush through the trees and break out to the west."}),
        Keyed("plot10", {"马丁:呼，这些家伙真够硬的。地图上说恶魔王在哪儿？",
                         "馬丁:呼，這些傢伙真夠硬的。地圖上說惡魔王在哪裡？",
                         "Martin: Phew, they build them tough here. So where's the king on that map?"}),
        Keyed("plot11", {"阿尔文:我有一个好消息，还有一个坏消息。", "阿爾文:我有一個好消息，還有一個壞消息。",
                         "Alvin: I have good news, and I have bad news."}),
        Keyed("plot12",
              {"罗塞尔:我有一颗火球，还有一点点耐心。快说。", "羅塞爾:我有一顆火球，還有一點點耐心。快說。",
               "Roselle: And I have a fireball and very little patience. Out with it."}),
        Keyed("plot13", {"阿尔文:好消息是，城堡就在西北方。坏消息是，中间隔着一片森林和一片沼泽。",
                         "阿爾文:好消息是，城堡就在西北方。壞消息是，中間隔著一片森林和一片沼澤。",
                         "Alvin: The good: the castle lies to the north-west. The bad: so do a forest and a "
                         "swamp, and they come first."}),
        Keyed("plot14", {"马丁:不就是几棵树加一摊泥嘛！还等什么？", "馬丁:不就是幾棵樹加一灘泥嘛！還等什麼？",
                         "Martin: A few trees and a puddle! What are we waiting for?"}),
        Keyed("plot15", {"阿尔文:先把这药膏涂上，能盖住我们的气味。还有，罗塞尔，千万别把森林点着了。",
                         "阿爾文:先把這藥膏塗上，能蓋住我們的氣味。還有，羅塞爾，千萬別把森林點著了。",
                         "Alvin: Rub in this ointment first; it will hide our scent. And Roselle, kindly do "
                         "not set the forest on fire."}),
        Keyed("plot16", {"弗洛伊德:同意。尤其是后半句。", "弗洛伊德:同意。尤其是後半句。",
                         "Freud: Agreed. Especially the last bit."}),
        Keyed("plot17", {"罗塞尔:……", "羅塞爾:……", "Roselle: ..."}),
        Keyed("//", {}),
        Keyed("plot18", {"森林终于被甩在身后，而且几乎没有着火。众人还来不及喘口气，恶魔沼泽已在眼前冒着泡。",
                         "森林終於被甩在身後，而且幾乎沒有著火。眾人還來不及喘口氣，惡魔沼澤已在眼前冒著泡。",
                         "The forest lies behind them, hardly singed. But there is no time to rest: the "
                         "demon swamp is already bubbling at their feet."}),
        Keyed("plot19",
              {"马丁:总算出来了！等等……这泥怎么又紫又绿的？", "馬丁:總算出來了！等等……這泥怎麼又紫又綠的？",
               "Martin: Out of the woods at last! Wait. Why is the mud purple? And green?"}),
        Keyed("plot20", {"阿尔文:颜色越鲜艳，怪物就越多，真是迷人。过了这片沼泽就是城堡。",
                         "阿爾文:顏色越鮮豔，怪物就越多，真是迷人。過了這片沼澤就是城堡。",
                         "Alvin: The more colours, the more monsters. Fascinating, really. The castle is "
                         "just on the other side."}),
        Keyed("plot21", {"马丁:那就歇五分钟吧？我的靴子都快不认识我了。",
                         "馬丁:那就歇五分鐘吧？我的靴子都快不認識我了。",
                         "Martin: Five minutes' rest, then? Even my blisters have blisters."}),
        Keyed("plot22", {"罗塞尔:没空。恶魔王已经知道我们来了，趁他还没布好阵，赶紧过去。",
                         "羅塞爾:沒空。惡魔王已經知道我們來了，趁他還沒佈好陣，趕緊過去。",
                         "Roselle: No time. The king knows we're here. We cross now, before he lays out the "
                         "welcome mat."}),
        Keyed("plot23", {"弗洛伊德:同意。走。", "弗洛伊德:同意。走。", "Freud: Agreed. Move."}),
        Keyed("plot24", {"马丁:好好好，走就走。我要是陷下去了，记得先捞我的剑。",
                         "馬丁:好好好，走就走。我要是陷下去了，記得先撈我的劍。",
                         "Martin: Fine, fine, I'm going. If I sink, save the sword first."}),
        Keyed("///", {}),
        Keyed("plot25", {"漆黑的城墙从雾中升起，墙下到处是巡逻队。想进城堡，就得先过它们这一关。",
                         "漆黑的城牆從霧中升起，牆下到處是巡邏隊。想進城堡，就得先過它們這一關。",
                         "Black walls rise out of the fog, with patrols at every turn. The only way into the "
                         "castle is through them."}),
        Keyed("plot26", {"罗塞尔:光是门外就这么多？我还以为他把怪物都养在屋里呢。",
                         "羅塞爾:光是門外就這麼多？我還以為他把怪物都養在屋裡呢。",
                         "Roselle: This many, just outside? I'd assumed he kept his pets indoors."}),
        Keyed("plot27", {"马丁:看来只能一路打进去了。这回总该听我的了吧！",
                         "馬丁:看來只能一路打進去了。這回總該聽我的了吧！",
                         "Martin: Then we fight our way in. Finally, my plan!"}),
        Keyed("plot28", {"阿尔文:……", "阿爾文:……", "Alvin: ..."}),
        Keyed("plot29", {"马丁:阿尔文，我认得这副表情。你有主意了，对吧？",
                         "馬丁:阿爾文，我認得這副表情。你有主意了，對吧？",
                         "Martin: I know that face, Alvin. You've got an idea, haven't you?"}),
        Keyed("plot30", {"阿尔文:我在沼泽装了几瓶毒液，大约四十瓶。把它们引爆，我们趁乱冲进去。",
                         "阿爾文:我在沼澤裝了幾瓶毒液，大約四十瓶。把它們引爆，我們趁亂衝進去。",
                         "Alvin: I bottled a little venom in the swamp. Forty flasks or so. We blow them up "
                         "and charge in the confusion."}),
        Keyed("plot31", {"弗洛伊德:……漂亮。", "弗洛伊德:……漂亮。", "Freud: ...Beautiful."}),
        Keyed("plot32", {"罗塞尔:终于轮到我点火了。都站远点，好戏要开场了！",
                         "羅塞爾:終於輪到我點火了。都站遠點，好戲要開場了！",
                         "Roselle: At last, something I'm allowed to burn. Stand back, boys. The show is "
                         "about to begin!"}),
        Keyed("////", {}),
        Keyed("plot33", {"城门在身后轰然关闭。头顶是数十层重兵把守的高塔，恶魔王就在塔顶。决战近在眼前。",
                         "城門在身後轟然關閉。頭頂是數十層重兵把守的高塔，惡魔王就在塔頂。決戰近在眼前。",
                         "The gates boom shut behind them. Dozens of guarded floors climb into the dark, and "
                         "at the very top waits the Demon King. The final battle is near."}),
        Keyed("plot34", {"马丁:恶魔王！我们大老远来了，有胆就给我下来！",
                         "馬丁:惡魔王！我們大老遠來了，有膽就給我下來！",
                         "Martin: Demon King! We've come a long way, so get down here and face us!"}),
        Keyed("plot35", {"恶魔王:四只小虫，自己爬进了罐子。慢慢参观吧，反正你们再也出不去了。",
                         "惡魔王:四隻小蟲，自己爬進了罐子。慢慢參觀吧，反正你們再也出不去了。",
                         "Demon King: Four little beetles, and they crawled into the jar by themselves. Do "
                         "look around. You will never leave."}),
        Keyed("plot36", {"罗塞尔:他比阿尔文还啰嗦。少废话，动手，烧了他！",
                         "羅塞爾:他比阿爾文還囉嗦。少廢話，動手，燒了他！",
                         "Roselle: He talks more than Alvin. Enough! Let's burn him!"}),
        Keyed("plot37", {"恶魔王:好大的口气，连楼梯都还没爬呢。来吧，本王在塔顶恭候。",
                         "惡魔王:好大的口氣，連樓梯都還沒爬呢。來吧，本王在塔頂恭候。",
                         "Demon King: Such pride, and you have not even tried the stairs. Climb, then. I "
                         "shall be waiting."}),
        Keyed("plot38", {"阿尔文:按顺序来：先解决周围的敌人，再对付他。",
                         "阿爾文:按順序來：先解決周圍的敵人，再對付他。",
                         "Alvin: One thing at a time: first the guards around us, then their king."}),
        Keyed("plot39", {"弗洛伊德:同意。我守你们身后。", "弗洛伊德:同意。我守你們身後。",
                         "Freud: Agreed. I have your backs."}),
        Keyed("plot40", {"阿尔文:大家稳住。我反复算过了，胜利就在眼前。",
                         "阿爾文:大家穩住。我反覆算過了，勝利就在眼前。",
                         "Alvin: Steady, everyone. I have checked my figures twice, and victory is near."}),
        Keyed("plot41", {}),
        Keyed("plot42",
              {"恶魔岛从海中升起的那一年，怪物随着潮水涌上海岸，战争就此开始。王国派出的舰队无一归来。最后的"
               "希望，是一条小到不会被发现的船和船上的四位英雄：他们要找到传送女神像，打倒恶魔王。",
               "惡魔島從海中升起的那一年，怪物隨著潮水湧上海岸，戰爭就此開始。王國派出的艦隊無一歸來。最後的"
               "希望，是一條小到不會被發現的船和船上的四位英雄：他們要找到傳送女神像，打倒惡魔王。",
               "The war began the year Demon Island rose from the sea and monsters came in with every tide. "
               "The kingdom sent fleet after fleet, and none returned. Its last hope is a boat too small to "
               "be noticed, and four heroes sent to find the goddess statue and bring down the Demon King."}),
    };
}

}  // namespace TextRows
