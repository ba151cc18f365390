/*
 * Supplies the frame and the common parts of the progression panels. A Sheet is a hidden, shaded
 * screen whose holder carries a strip of tabs and the panel for the pages. What depends on the
 * game's state is passed in as a function, such as whether a tab is open, what a price is or how a
 * row ranks, and is asked again when needed, so callers need not push changes here.
 */
#include "content/progression/panel_pieces.h"

#include <algorithm>

#include "board/game_manager.h"
#include "content/kit/idle_motion.h"
#include "content/kit/live.h"
#include "framework/language/language_manager.h"

using namespace kit;

namespace {

constexpr float kPursesHeight = 70;
constexpr float kTabHeight = 66;
constexpr float kTabOverlap = 6;  // hidden behind the panel's rim
constexpr float kTabsWidth = 440;
constexpr float kTabsIndent = 18;
constexpr float kTabGap = 4;

SceneObject& ShadedHolder(SceneObject& root) {
    Shade(root, 0.85f);
    // Taller than the panel by 66 - 6 = 60, the part of the tabs that stands out above the rim.
    const Vec2 size = Sheet::kSize + Vec2(0, kTabHeight - kTabOverlap);
    SceneObject& holder = Group(root, "Sheet", {{0, -kPursesHeight / 2}, size});
    RiseIn(holder);
    return holder;
}

}  // namespace

// Members are initialised in the order in which the class declares them, so root must be declared
// before holder, and holder before tabs and panel.
Sheet::Sheet(const HomeScene& scene, std::string name, int tabCount)
    : root(Hidden(Screen(scene.mainUI, std::move(name), layer::kPopups))),
      holder(ShadedHolder(root)),
      tabs(Group(holder, "Tabs", FromCorner(kTabsIndent, 0, {kTabsWidth, kTabHeight}))),
      panel(Plate(holder, Surface::Panel, {{0, kSize.y / 2}, kSize, kBottom}).Object()),
      tabPitch(kTabsWidth / static_cast<float>(tabCount)) {}

Button& Sheet::AddTab(std::string name, std::function<bool()> isOpen) {
    const Vec2 size{tabPitch - kTabGap, kTabHeight};
    // The number of tabs so far gives the place: with four tabs the pitch is 110, so the third
    // starts at 220. Anything else added to the strip would shift later tabs.
    const float left = tabPitch * static_cast<float>(tabs.Children().size());
    Button& tab = BareButton(tabs, std::move(name), FromCorner(left, 0, size));
    Plate(*tab.face, Surface::TabOff, {.size = size});
    ShowWhile(Plate(*tab.face, Surface::TabOn, {.size = size}).Object(), std::move(isOpen));
    return tab;
}

Button& Sheet::AddCloseButton(std::string name) {
    return IconButton(holder, std::move(name), "icons/close", Danger, {{-36, -29}, {54, 56}, kTopRight});
}

// Chinese says the same in less room, and its strokes need the larger size.
TextLook DescriptionLook() {
    const bool english = LanguageManager::GetLanguageType() == LanguageManager::LanguageType::English;
    return {.size = english ? 15.f : 17.f,
            .color = kBone,
            .align = Align::Left,
            .wraps = true,
            .outlined = false};
}

Button& PriceButton(SceneObject& parent, std::string name, const Place& place, std::function<int()> price) {
    Button& button = TextButton(parent, std::move(name), "", Buy, place, "icons/coin");
    LabelOf(button).style.wraps = false;
    // Having exactly the price is enough to keep the button from going grey.
    GreyWhile(button, [price = std::move(price)] { return GameManager::instance->moneyInGame < price(); });
    return button;
}

void StackByRank(SceneObject& list, float pitch, std::function<int(const SceneObject&)> rank) {
    WhenShown(list, [list = Ref(list), pitch, rank = std::move(rank)] {
        // Sorts a copy, so the list's own order of children stays as built and equal ranks fall
        // back on it at every showing.
        std::vector<SceneObject*> rows = list->Children();
        std::ranges::stable_sort(rows, {}, [&rank](const SceneObject* row) { return rank(*row); });
        // Positions are the rows' middles, counted downwards: with a pitch of 105 they are -52.5,
        // -157.5 and so on.
        float y = -pitch / 2;
        for (SceneObject* row : rows) {
            row->localPosition.y = y;
            y -= pitch;
        }
    });
}
