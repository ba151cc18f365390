/*
 * Builds the fixed parts of the home screen: the purses at the top, the menu with the start button
 * at the bottom, the settings button and a tip that can be dismissed. The menu, settings and tip
 * hang under one hidden object that GameManager receives, while the purses get a screen of their
 * own on a higher layer. Some buttons are wired to UIManager here; others are handed over as
 * references without a handler. The start button's second line is drawn from the game's state and
 * the stage buttons, so those must exist before it is first shown.
 */
#include <algorithm>

#include "board/effects/coin_fly.h"
#include "board/game_manager.h"
#include "content/home/home.h"
#include "content/home_scene.h"
#include "content/kit/live.h"
#include "content/kit/widgets.h"
#include "screens/map/level99_button.h"
#include "screens/map/level_button.h"
#include "screens/store/store_ui.h"
#include "screens/ui_manager.h"

namespace {

constexpr Tr kHeroes{"英雄", "英雄", "Heroes"};
constexpr Tr kEndless{"无尽模式", "無盡模式", "Endless"};
constexpr Tr kPlay{"开始", "開始", "Play"};
constexpr Tr kTip{"关卡太难？用金币升级英雄、抽取遗物吧。", "關卡太難？用金幣升級英雄、抽取遺物吧。",
                  "Stuck on a level? Spend coins on Heroes and Relics."};

void BuildPurses(const HomeScene& scene) {
    SceneObject& purses = kit::Screen(scene.mainUI, "Purses", kPursesLayer);
    const auto add = [&purses](std::string name, Sprite icon, float x, float width) {
        // x is the purse's centre, measured from the left edge of the screen: the coins span 22 to
        // 178 and the gems 198 to 322, so a wider purse means moving those after it.
        return kit::AddPurse(purses, std::move(name), icon, {{x, -34}, {width, 42}, kit::kTopLeft});
    };
    const kit::Purse coins = add("CoinPurse", "icons/coin", 100, 156);
    coins.icon.Object().tag = kCoinPosTag;
    scene.game.moneyInGameText = coins.amount;
    scene.game.moneyLevel99Text = add("GemPurse", "icons/gem", 260, 124).amount;
    scene.game.diamondText = add("DiamondPurse", "icons/diamond", 404, 124).amount;
}

Button& AddMenuButton(SceneObject& bar, std::string name, Sprite icon, const kit::Wording& caption, float x) {
    Button& button =
        kit::IconButton(bar, std::move(name), icon, kit::Neutral, {{x, 76}, {76, 76}, kit::kBottom});
    // The caption hangs on the button, not on its face, and sits at its lower edge: 38 - 16 puts
    // its centre 22 above the bottom of the screen. Its width of 88 equals the distance between
    // neighbouring buttons, so captions do not overlap.
    kit::Label(button.Object(), caption, {{0, -16}, {88, 26}, kit::kBottom}, {.size = 18});
    return button;
}

void BuildEndlessButton(SceneObject& bar, UIManager& ui) {
    Button& button = AddMenuButton(bar, "EndlessButton", "icons/infinity", kEndless, 222);
    // The lock covers just the face, so its veil leaves the caption readable. It is built visible,
    // and Level99Button receives it.
    SceneObject& lock = kit::Screen(*button.face, "Lock");
    kit::Veil(lock);
    kit::Picture(lock, "icons/lock", {{0, 3}, Vec2(40)});
    button.Object().Add<Level99Button>().lockPanel = lock;
    ui.level99Button = button;
}

// The chosen stage may have been scrolled out of sight, so the button says where it leads.
std::string Destination(const UIManager& ui) {
    const GameManager& game = *GameManager::instance;
    // Must come first: the endless mode has a name of its own and needs no stage button.
    if (game.IsEndless()) return kEndless.Text();
    const int stage = std::max<int>(game.level, 1);  // the tutorial leads on to the first
    // Stages count from 1 and the list from 0, so level 7 reads entry 6, and level 0 reads entry 0
    // just as level 1 does. A level beyond the list makes at() throw.
    return ui.levelButton.at(stage - 1)->levelText->GetText();
}

void BuildStartButton(SceneObject& bar, UIManager& ui) {
    Button& button =
        kit::TextButton(bar, "StartButton", "", kit::Primary, {{0, 64}, {164, 100}, kit::kBottom});
    button.onClick.Add(Bind(ui, &UIManager::GameStart_ChooseHero));
    kit::LeadingIcon(kit::Label(*button.face, kPlay, {{19, 17}, {100, 42}}, {.size = 34}), "icons/play", 32);
    Text& destination =
        kit::Label(*button.face, "", {{0, -21}, {136, 26}}, {.size = 20, .color = kit::kPaleGold});
    // Refreshed while the button is shown, because both the chosen level and the stage's text can
    // change after the build.
    kit::WhileShown(button.Object(), [destination = Ref(destination), ui = Ref(ui)] {
        destination->SetText(Destination(*ui));
    });
}

void BuildMenu(SceneObject& parent, UIManager& ui) {
    // The bars behind the purses and the menu show one edge each; the others lie beyond the screen.
    kit::Plate(parent, kit::Surface::Panel, {{0, -20}, {600, 120}, kit::kTop});
    // This bar reaches from 40 below the screen's edge to 132 above it; the tip begins at 140,
    // just clear of it.
    kit::Plate(parent, kit::Surface::Panel, {{0, 46}, {600, 172}, kit::kBottom});

    AddMenuButton(parent, "HeroButton", "icons/hero", kHeroes, -222)
        .onClick.Add(Bind(ui, &UIManager::ChooseHero));
    AddMenuButton(parent, "RelicButton", "icons/relic", Key("遗物"), -134)
        .onClick.Add(Bind(ui, &UIManager::ChooseBase));
    parent.Add<MainUI>().storeButton = AddMenuButton(parent, "StoreButton", "icons/store", Key("商店"), 134);
    BuildEndlessButton(parent, ui);
    BuildStartButton(parent, ui);
}

SceneObject& BuildAnnouncement(SceneObject& parent) {
    Button& notice = kit::BareButton(parent, "announcement", {{0, 164}, {516, 48}, kit::kBottom});
    kit::Plate(*notice.face, kit::Surface::Pill, {.size = {516, 44}});
    kit::Picture(*notice.face, "icons/info", {{24, 0}, Vec2(28), kit::kLeft});
    kit::Label(*notice.face, kTip, {.size = {424, 30}}, {.size = 17, .color = kit::kBone});
    kit::Picture(*notice.face, "icons/close", {{-24, 0}, Vec2(22), kit::kRight});
    // The whole notice is the button, so a tap anywhere on it hides it; the cross is just a
    // picture.
    notice.onClick.Add(Bind(notice.Object(), &SceneObject::Hide));
    return notice.Object();
}

}  // namespace

void BuildHomeBars(const HomeScene& scene) {
    SceneObject& buttons = kit::Hidden(kit::Screen(scene.mainUI, "BaseButton"));
    scene.game.BaseButton = buttons;
    BuildMenu(buttons, scene.ui);
    scene.ui.settingButton = kit::IconButton(buttons, "SettingsButton", "icons/gear", kit::Neutral,
                                             {{-36, -35}, {52, 54}, kit::kTopRight});
    scene.ui.announcement = BuildAnnouncement(buttons);
    // Placed under mainUI and not under BaseButton, so that hiding the buttons leaves the purses
    // in view.
    BuildPurses(scene);
}
