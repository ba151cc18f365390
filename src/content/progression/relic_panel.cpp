// The relic panel: the ordinary and the rare collection with their draws, and the tab of the achievements.
#include "board/game_manager.h"
#include "content/kit/live.h"
#include "content/progression/panel_pieces.h"
#include "content/progression/sections.h"
#include "progression/relics/relics_manager.h"
#include "progression/relics/show_relics_base_ui.h"
#include "screens/run/show_card_message.h"
#include "screens/ui_manager.h"

using namespace kit;

namespace {

// Measured from the top, the shelf ends at 404, the information spans 412 to 584 and the draw area
// 592 to 796, so 8 units separate them. A change to one height has to be carried on to the tops
// below it.
constexpr float kShelfTop = 20;
constexpr float kShelfHeight = 384;
constexpr Place kInformation = FromTop(412, {Sheet::kInnerWidth, 172});
constexpr Place kDrawArea = FromTop(592, {Sheet::kInnerWidth, 204});
constexpr Place kDrawButton{{84, -26}, {260, 72}};
constexpr Place kDrawNote{{84, -80}, {290, 24}};

constexpr Tr kOrdinaryTab{"普通遗物", "普通遺物", "Relics"};
constexpr Tr kRareTab{"高级遗物", "高級遺物", "Rare relics"};
constexpr Tr kAchievementsTab{"成就", "成就", "Achievements"};
constexpr Tr kHowToUse{"点击遗物查看它的效果。\n进入关卡前，可以佩戴两件普通遗物和一件高级遗物。",
                       "點擊遺物查看它的效果。\n進入關卡前，可以佩戴兩件普通遺物和一件高級遺物。",
                       "Tap a relic to see what it does.\nTake two relics and a rare one into each level."};
constexpr Tr kNotFoundYet{"抽到这件遗物后即可查看它的效果。", "抽到這件遺物後即可查看它的效果。",
                          "Draw this relic to learn what it does."};
constexpr Tr kDrawOrdinary{"抽取遗物", "抽取遺物", "Draw a relic"};
constexpr Tr kDrawRare{"抽取高级遗物", "抽取高級遺物", "Draw a rare relic"};
constexpr Tr kDrawRule{"每件遗物的概率相同。\n抽到重复的遗物则升级。",
                       "每件遺物的機率相同。\n抽到重複的遺物則升級。",
                       "All are equally likely.\nOne that you own gains a level."};
constexpr Tr kDrawsToday{"今日已抽取", "今日已抽取", "Draws today"};
constexpr Tr kWhereGemsAre{"宝石可在无尽模式中获得", "寶石可在無盡模式中獲得",
                           "Gems are found in Endless Mode"};
constexpr Tr kComplete{"已全部集齐！", "已全部集齊！", "Collection complete!"};

// Makes the button for one relic with both of its looks, the glowing picture and the silhouette
// with a lock. Both are filled from the same sprite at the same place, and the ShowRelics_BaseUI
// entry holds a reference to each.
void AddEntry(SceneObject& shelf, const Relics& relic, const Place& place) {
    Button& button = BareButton(shelf, Format("Relic{0}", static_cast<int>(relic.number)), place);
    SceneObject& face = Plate(*button.face, Surface::Row, {.size = place.size}).Object();
    // The picture is a square of 72% of the entry's height, so the larger rare entries get larger
    // pictures: about 84 units for an ordinary entry 117 high, about 130 for a rare one 180 high.
    const Place picture{{0, 8}, Vec2(place.size.y * 0.72f)};

    auto& entry = button.Object().Add<ShowRelics_BaseUI>(relic.number);
    entry.unlockSign = Screen(face, "unlockSign");
    Picture(*entry.unlockSign, "effects/glow", {picture.at, picture.size * 1.2f}).color =
        kGold.WithAlpha(0.5f);
    Picture(*entry.unlockSign, relic.relicsSprite, picture);
    entry.lockSign = Screen(face, "lockSign");
    Picture(*entry.lockSign, relic.relicsSprite, picture).color = Relics::kSilhouette;
    Picture(*entry.lockSign, "icons/lock", {{0, 20}, Vec2(24), kBottom});
    entry.lvText = Label(face, "", {{0, 20}, {90, 26}, kBottom}, {.size = 19, .color = kGold});
}

// Lays out one collection as a grid of 4 by 3 places, or 2 by 2 for the rare one. The records must
// exist by now, because the entries are made from ui.relics. A thirteenth ordinary or a fifth rare
// relic would start a row below the shelf.
void AddShelf(const HomeScene& scene, SceneObject& page, bool rare) {
    const Vec2 size{Sheet::kInnerWidth, kShelfHeight};
    SceneObject& shelf = Plate(page, Surface::Inset, FromTop(kShelfTop, size)).Object();
    const int columns = rare ? 2 : 4;
    const int rows = rare ? 2 : 3;
    constexpr float kGap = 8;
    // One gap is taken off the shelf before it is divided, and one off each cell afterwards, so
    // the edges and the spaces between entries are all 8 wide. For four columns, (496 - 8) / 4 =
    // 122 and an entry is 114 wide; the last one ends at 8 + 3 * 122 + 114 = 488.
    const Vec2 pitch = (size - kGap) / Vec2(columns, rows);
    int index = 0;
    for (const auto& relic : scene.ui.relics) {
        if (relic->rare != rare) continue;
        // index counts the relics of this collection alone, so skipped ones leave no hole. Index 5
        // among four columns falls in column 1, row 1, with its left edge at 122 + 8 = 130.
        const Vec2 corner = pitch * Vec2(index % columns, index / columns) + kGap;
        AddEntry(shelf, *relic, FromCorner(corner.x, corner.y, pitch - kGap));
        ++index;
    }
}

// Builds what both draw areas share. The callers add the button afterwards at kDrawButton, over
// the label that is put there below.
SceneObject& AddDrawArea(SceneObject& page, const Tr& title, Color glow) {
    SceneObject& area = Plate(page, Surface::Row, kDrawArea).Object();
    Picture(area, "effects/glow", {{92, 0}, Vec2(180), kLeft}).color = glow.WithAlpha(0.7f);
    Picture(area, "items/chest", {{92, 0}, Vec2(150), kLeft});
    Label(area, title, {{84, 74}, {290, 36}}, {.size = 26});
    TextLook small = kHint;
    small.size = 15;
    Label(area, kDrawRule, {{84, 35}, {290, 40}}, small);
    // Comes to light when nothing is left to draw and the button goes.
    Label(area, kComplete, {kDrawButton.at, kDrawButton.size - 30.f}, {.color = kGreen});
    return area;
}

SceneObject& AddOrdinaryPage(const HomeScene& scene, SceneObject& parent, RelicsManager& manager) {
    SceneObject& page = Screen(parent, "normalRelicsUI");
    AddShelf(scene, page, false);
    SceneObject& area = AddDrawArea(page, kDrawOrdinary, kGold);
    // The price is asked of the manager through the function, so the grey state follows
    // requireMoney when that changes.
    Button& draw = PriceButton(area, "extractRelicsButton", kDrawButton,
                               [manager = Ref(manager)] { return manager->requireMoney; });
    draw.onClick.Add(Bind(manager, &RelicsManager::AddRelics));
    scene.ui.extractRelicsButton = draw.Object();
    // The manager gets the button's own label, so the price is written on the button itself.
    manager.relicsMoneyText = LabelOf(draw);

    SceneObject& note = Group(area, "DayCount", kDrawNote);
    Label(note, kDrawsToday, {{-50, 0}, {150, 24}}, {.size = 16, .color = kSteel, .align = Align::Right});
    manager.dayCountText =
        Label(note, "", {{72, 0}, {80, 24}}, {.size = 16, .color = kPaleGold, .align = Align::Left});
    return page;
}

SceneObject& AddRarePage(const HomeScene& scene, SceneObject& parent, RelicsManager& manager) {
    // This page starts hidden, which makes the ordinary collection the first one seen.
    SceneObject& page = Hidden(Screen(parent, "specialRelicsUI"));
    AddShelf(scene, page, true);
    SceneObject& area = AddDrawArea(page, kDrawRare, Color::Hex(0xc46bf0));
    Button& draw = TextButton(area, "extractRelicsButton_Rare", "", Buy, kDrawButton, "icons/gem");
    // PriceButton compares with coins, so the gem price needs its own condition. A purse that
    // holds exactly the price is enough.
    GreyWhile(draw, [manager = Ref(manager)] {
        return GameManager::instance->moneyLevel99 < manager->requireMoneyLevel99;
    });
    draw.onClick.Add(Bind(manager, &RelicsManager::AddSpecialRelics));
    scene.ui.extractRelicsButton_Rare = draw.Object();
    manager.relicsMoneyLevel99Text = LabelOf(draw);
    Label(area, kWhereGemsAre, kDrawNote, {.size = 16, .color = kSteel});
    return page;
}

// The hint on how to use relics lies in a well of the same place and size as the information
// panel. It needs no switching, because the panel covers it whenever that is shown.
void AddInformation(const HomeScene& scene, SceneObject& parent, RelicsManager& manager) {
    SceneObject& well = Plate(parent, Surface::Inset, kInformation).Object();
    Label(well, kHowToUse, {.size = kInformation.size - 60.f}, kHint);

    SceneObject& panel = Hidden(Plate(parent, Surface::Parchment, kInformation).Object());
    panel.name = "showRelicsMessagePanel";
    // Both fields refer to one object, so hiding it through either hides it for both.
    scene.ui.showRelicsMessagePanel = scene.ui.relicsMessageUI = panel;
    scene.ui.relicsImage = Picture(panel, {}, {{72, 14}, Vec2(100), kLeft});

    const TextLook ink{.size = 17, .color = kInk, .align = Align::Left, .wraps = true, .outlined = false};
    const Place messagePlace = FromCorner(138, 58, {336, 94});
    auto& texts = panel.Add<ShowCardMessage>();
    texts.cardNameText = Label(panel, "", FromCorner(138, 18, {290, 36}),
                               {.size = 25, .color = kInk, .align = Align::Left, .outlined = false});
    texts.cardLevelText =
        Label(panel, "", {{72, -52}, {104, 26}, kLeft}, {.size = 18, .color = kInk, .outlined = false});
    texts.cardMessageText = Label(panel, "", messagePlace, ink);
    // Whether the relic is known is read from the colour of its picture. Code that fills the panel
    // therefore has to tint the picture with exactly kSilhouette for a relic not yet drawn. The
    // reference is copied here, so relicsImage must be set before this line.
    const auto isUnknown = [picture = scene.ui.relicsImage] { return picture->color == Relics::kSilhouette; };
    ShowWhile(Label(panel, kNotFoundYet, messagePlace, ink).Object(), isUnknown);
    // The level is the counterpart of the note: a relic without an owner has none to show.
    ShowWhile(texts.cardLevelText->Object(), std::not_fn(isUnknown));
    IconButton(panel, "CloseRelicsPanel", "icons/close", Plain, {{-34, -34}, Vec2(44), kTopRight})
        .onClick.Add(Bind(manager, &RelicsManager::CloseRelicsPanel));
}

// The frame round the entry that the information is about. It goes when that is about something else.
void AddMarker(const HomeScene& scene, SceneObject& parent) {
    SceneObject& marker = Hidden(Plate(parent, Surface::Highlight, {}).Object());
    scene.ui.chooseSign_BaseUI = marker;
    // The entries are looked up once, so both shelves must be complete before this runs. The
    // search starts at their common parent, which lets one marker serve both collections.
    for (const auto* entry : parent.FindAll<ShowRelics_BaseUI>(true)) {
        entry->Object().Get<Button>().onClick.Add(
            [marker = Ref(marker), size = entry->Object().size] { marker->size = size + 8.f; });
    }
    // The fields are read through ui while the panel is shown. That is why openBoxEffect may still
    // be unset when this is registered: the reveal is built after the marker.
    WhileShown(parent, [ui = Ref(scene.ui)] {
        if (ui->openBoxEffect->IsActive() || !ui->showRelicsMessagePanel->IsActive())
            ui->chooseSign_BaseUI->Hide();
    });
}

// The tab keeps no state of its own. Its light is asked of the page, so it is right however the
// page was opened.
Button& AddTab(Sheet& sheet, std::string name, const Tr& title, SceneObject& page) {
    Button& tab = sheet.AddTab(std::move(name), [page = Ref(page)] { return page->IsShown(); });
    Label(*tab.face, title, {{0, 1}, {112, 34}}, {.size = 19});
    return tab;
}

}  // namespace

// The steps depend on each other: the pages come first, then the information and the marker that
// lie over them, then the reveal, which reads the texts of the information panel. The tabs come
// last because they refer to the finished pages.
void BuildRelicPanel(const HomeScene& scene) {
    UIManager& ui = scene.ui;
    auto& manager = AddManager<RelicsManager>(scene, "RelicsManager");
    Sheet sheet(scene, "chooseBaseUI", 3);
    ui.chooseBaseUI = sheet.root;
    sheet.AddCloseButton("CloseRelicPanel").onClick.Add(Bind(ui, &UIManager::ChooseBase_Exit));

    SceneObject& collections = Screen(sheet.panel, "Collections");
    SceneObject& ordinary = AddOrdinaryPage(scene, collections, manager);
    SceneObject& rare = AddRarePage(scene, collections, manager);
    SceneObject& achievements = Hidden(Screen(sheet.panel, "achievementUI"));
    ui.specialRelicsUI = rare;
    ui.achievementUI = achievements;
    // Two flags decide between three tabs. While the achievements are active, the collections are
    // hidden; otherwise the rare page shows if it is active and the ordinary page if it is not.
    // Nothing else has to switch the ordinary page.
    ShowWhile(ordinary, [rare = Ref(rare)] { return !rare->IsActive(); });
    // The information and the marker are children of the collections, so they vanish along with
    // the shelves.
    ShowWhile(collections, [achievements = Ref(achievements)] { return !achievements->IsActive(); });

    AddInformation(scene, collections, manager);
    AddMarker(scene, collections);
    BuildAchievements(scene, achievements);
    // The reveal hangs on the root and not on the panel, so it can cover the tabs as well.
    BuildRelicReveal(scene, sheet.root);

    ui.normalRelicsButton = AddTab(sheet, "normalRelicsButton", kOrdinaryTab, ordinary);
    ui.specialRelicsButton = AddTab(sheet, "specialRelicsButton", kRareTab, rare);
    // Both collection tabs have to end the achievements, because the collections stay hidden as
    // long as that page is active. They also close the information, which may be about a relic on
    // the page being left.
    for (const auto& tab : {ui.normalRelicsButton, ui.specialRelicsButton}) {
        tab->onClick.Add(Bind(ui, &UIManager::CloseAchievementUI));
        tab->onClick.Add(Bind(manager, &RelicsManager::CloseRelicsPanel));
    }
    AddTab(sheet, "AchievementsTab", kAchievementsTab, achievements)
        .onClick.Add(Bind(ui, &UIManager::SetAchievementUI));
}
