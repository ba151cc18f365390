// The two illustrated pages that explain the game: one before the first stage, one before the endless mode.
#include <span>

#include "board/game_manager.h"
#include "content/kit/dialog.h"
#include "content/kit/idle_motion.h"
#include "content/kit/phrases.h"
#include "content/story/sections.h"
#include "screens/results/introduce_level99.h"
#include "screens/ui_manager.h"

using namespace kit;

namespace {

// It owns nothing: the pointers refer to string literals, so a card can be copied freely into
// several lessons.
struct SmallCard {
    const char* face;
    const char* figure;
    const char* sign = nullptr;  // over its corner
};

// A rule, beside two cards that show it.
struct Lesson {
    SmallCard first;
    SmallCard second;
    Tr heading;
    Tr text;
};

constexpr SmallCard kHero{"cards/card_hero", "heroes/warrior"};
constexpr SmallCard kSlime{"cards/card_enemy", "enemies/slime"};
constexpr SmallCard kStairs{"cards/card_building", "items/stairs"};

constexpr Tr kHowToPlay{"玩法说明", "玩法說明", "How to play"};
// Each entry becomes one strip, in this order from the top. The third repeats the face and figure
// of kSlime because kSlime itself carries no sign.
constexpr Lesson kBasics[]{
    {kSlime,
     kStairs,
     {"找到楼梯", "找到樓梯", "Find the stairs"},
     {"击败怪物，直到楼梯出现。登上最高层即可过关。", "擊敗怪物，直到樓梯出現。登上最高層即可過關。",
      "Defeat monsters until one leaves the stairs. Climb every floor to clear the level."}},
    {kHero,
     {"cards/card_item", "weapons/sword_normal", "ui/pointer"},
     {"点击或滑动", "點擊或滑動", "Tap or swipe"},
     {"点击英雄旁边的卡牌，或在任意位置朝那个方向滑动。", "點擊英雄旁邊的卡牌，或在任意位置朝那個方向滑動。",
      "Tap a card next to your hero, or swipe that way anywhere on the screen."}},
    {{kSlime.face, kSlime.figure, "signs/follow"},
     kHero,
     {"怪物会跟随", "怪物會跟隨", "Monsters follow you"},
     {"带标记的怪物会走进你离开的格子。每次移动都会出现一张新卡牌。",
      "帶標記的怪物會走進你離開的格子。每次移動都會出現一張新卡牌。",
      "The marked monster steps into the place you leave. Every move deals a new card."}},
    {{"cards/card_hazard", "items/bomb", "ui/pointer"},
     {"cards/card_path", "icons/info"},
     {"长按查看", "長按查看", "Hold to learn more"},
     {"长按卡牌或技能，即可查看它的说明。", "長按卡牌或技能，即可查看它的說明。",
      "Press and hold a card or a skill to read what it does."}},
};

constexpr Tr kTapToBegin{"点击任意位置开始", "點擊任意位置開始", "Tap anywhere to begin"};
constexpr Lesson kEndlessRules[]{
    {kStairs,
     {"cards/card_hero", "icons/arrow_up"},
     {"每5层：变得更强", "每5層：變得更強", "Every 5 floors: a boost"},
     {"从三项增益中选择一项，效果持续到本局结束。", "從三項增益中選擇一項，效果持續到本局結束。",
      "Pick one of three boosts. It lasts until the run ends."}},
    {kStairs,
     {"cards/card_hero", "icons/check"},
     {"每10层：保存进度", "每10層：儲存進度", "Every 10 floors: a save"},
     {"下次可以从保存的最高楼层开始，最多保存至100层。", "下次可以從儲存的最高樓層開始，最多儲存至100層。",
      "Later runs may start from your highest saved floor, up to 100."}},
    {{"cards/card_item", "items/gem"},
     {"cards/card_boss", "relics/grail"},
     {"收集宝石", "收集寶石", "Collect gems"},
     {"这里掉落的是宝石。高级遗物只能用宝石抽取。", "這裡掉落的是寶石。高級遺物只能用寶石抽取。",
      "Gems drop here in place of coins. Only gems can buy rare relics."}},
};

constexpr float kLessonHeight = 128;
constexpr float kCardSize = 74;
// Room for the two cards and the arrow between them. From the left edge they take 11 to 85, 107 to
// 181 and, for the arrow, 85 to 107, which leaves 15 before the words. A larger kCardSize would
// make them overlap unless the positions in AddLessons change too.
constexpr float kPicturesWidth = 196;

void AddCard(SceneObject& row, const SmallCard& card, float x) {
    SceneObject& face = Picture(row, card.face, {{x, 0}, Vec2(kCardSize), kLeft}).Object();
    Picture(face, card.figure, {{0, 2}, Vec2(kCardSize * 0.8f)});
    // A null sign means none. The sign is 40 wide and centred 10 left of the corner and 8 above
    // it, so it juts out by 10 to the right and 12 below.
    if (card.sign) Bob(Picture(face, card.sign, {{-10, 8}, Vec2(40), kBottomRight}).Object(), 0.1f);
}

void AddLessons(Dialog& dialog, std::span<const Lesson> lessons) {
    for (const Lesson& lesson : lessons) {
        SceneObject& strip = dialog.Row(kLessonHeight);
        // The plate takes the strip's full size, and the pictures and words are all placed from
        // its left edge.
        SceneObject& row = Plate(strip, Surface::Inset, {.size = strip.size}).Object();
        AddCard(row, lesson.first, 48);
        AddCard(row, lesson.second, 144);
        Picture(row, "icons/next", {{96, 0}, Vec2(22), kLeft});

        // The words get what the pictures leave, less a margin of 10. A strip 500 wide gives a
        // width of 294 centred at 343, so they run from 196 to 490.
        const float width = strip.size.x - kPicturesWidth - 10;
        const float x = kPicturesWidth + width / 2;
        // Measured from the middle of the 128-high strip, the heading spans 25 to 55 and the text
        // below it -56 to 24, so the two do not touch and both stay within 64 of the middle.
        Label(row, lesson.heading, {{x, 40}, {width, 30}, kLeft},
              {.size = 21, .color = kGold, .align = Align::Left});
        Label(row, lesson.text, {{x, -16}, {width, 80}, kLeft},
              {.size = 18, .align = Align::Left, .wraps = true})
            .style.verticalAlign = VerticalAlign::Top;
    }
}

void BuildHowToPlay(const HomeScene& scene) {
    SceneObject& root = Hidden(Screen(scene.covers, "introduceUI"));
    // The cut-scene in BuildDialogue looks at this reference while its panel is shown, and holds
    // back its first line as long as this screen is active. It must therefore be set before any
    // dialogue is shown, though not before BuildDialogue runs.
    scene.ui.introduceUI = root;
    Dialog dialog(root, kHowToPlay, Dialog::kWide);
    AddLessons(dialog, kBasics);
    dialog.ButtonRow()
        .Add("CloseIntroduction", kGotIt, Primary)
        .onClick.Add(Bind(scene.ui, &UIManager::CloseIntroduceUI));
}

void BuildEndlessIntroduction(const HomeScene& scene) {
    SceneObject& root = Hidden(Screen(scene.popups, "introduceLevel99UI", layer::kTutorial));
    scene.ui.introduceLevel99UI = root;
    // Makes the whole screen one button, as kTapToBegin promises, in place of the closing button
    // that BuildHowToPlay adds.
    root.Add<Button>();
    root.Add<IntroduceLevel99>();

    Dialog dialog(root, Key("无尽模式"), Dialog::kWide);
    AddLessons(dialog, kEndlessRules);
    Glow(dialog.Paragraph(kTapToBegin, 1, {.color = kPaleGold}).Object(), 0.55f);
}

}  // namespace

void BuildIntroductions(const HomeScene& scene) {
    BuildHowToPlay(scene);
    BuildEndlessIntroduction(scene);
}
