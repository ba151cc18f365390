// The three worn relics: their slots on the start panel, the lists that those open, and their row in a run.
#include <algorithm>

#include "board/game_manager.h"
#include "content/kit/dialog.h"
#include "content/kit/live.h"
#include "content/progression/panel_pieces.h"
#include "content/progression/sections.h"
#include "progression/level_text.h"
#include "progression/relics/relics_box.h"
#include "progression/relics/relics_box_in_game.h"
#include "progression/relics/relics_list.h"
#include "screens/ui_manager.h"

using namespace kit;

namespace {

constexpr int kListLayer = layer::kPopups + 20;
constexpr float kEntryPitch = 100;
constexpr float kMostEntriesInView = 6.5f;  // the half says that the list scrolls

constexpr Tr kOrdinarySlot{"普通遗物", "普通遺物", "Add a relic"};
constexpr Tr kRareSlot{"高级遗物", "高級遺物", "Add a rare relic"};
constexpr Tr kChooseOrdinary{"选择普通遗物", "選擇普通遺物", "Choose a relic"};
constexpr Tr kChooseRare{"选择高级遗物", "選擇高級遺物", "Choose a rare relic"};
constexpr Tr kWear{"佩戴", "佩戴", "Wear"};
constexpr Tr kWorn{"已佩戴", "已佩戴", "Worn"};
constexpr Tr kUnknown{"？？？", "？？？", "???"};
constexpr Tr kWhereToDraw{"可在主页的“遗物”中抽取。", "可在主頁的「遺物」中抽取。",
                          "Not drawn yet. Look under Relics on the home screen."};

// Slot 2 stands in the middle.
float SlotX(const RelicsBox& box, float pitch) {
    // With a pitch of 152, slots 1, 2 and 3 stand at -152, 0 and 152.
    return pitch * static_cast<float>(box.slot - 2);
}

// Builds the slot on the start panel; a tap on it goes to the box, which keeps the number of the
// worn relic.
void AddSlot(SceneObject& row, RelicsBox& box) {
    Button& button = BareButton(row, Format("RelicsBox{0}", box.slot), {{SlotX(box, 152), 0}, {146, 130}});
    button.onClick.Add(Bind(box, &RelicsBox::ChooseRelicsBox));
    SceneObject& slot = Plate(*button.face, Surface::Slot, FromTop(2, Vec2(98))).Object();
    Image& plus = Picture(slot, "icons/plus", {.size = Vec2(40)});
    box.relicsImage = Hidden(Picture(slot, {}, {.size = Vec2(80)})).Object();
    if (box.HoldsRareRelics()) Picture(slot, "icons/gem", {{-8, -8}, Vec2(30), kTopRight});

    Text& caption = Label(*button.face, "", FromTop(103, {146, 24}), {.size = 17, .color = kPaleGold});
    // The plus sign and the caption are derived from relicsNum for as long as the slot is shown,
    // so a change of relic needs no call from outside. Numbered is reached only when the slot is
    // not empty, because kEmpty is not the number of a relic.
    WhileShown(slot, [box = Ref(box), plus = Ref(plus), caption = Ref(caption)] {
        const bool empty = box->relicsNum == RelicsBox::kEmpty;
        const Tr& kind = box->HoldsRareRelics() ? kRareSlot : kOrdinarySlot;
        plus->Object().SetActive(empty);
        caption->SetText(empty ? kind.Text() : Relics::Numbered(box->relicsNum).relicsName);
    });
}

// Builds the same box's slot for a run. It acts on press and release instead of on a click, so the
// message can last as long as the finger stays down.
void AddRunSlot(const HomeScene& scene, SceneObject& row, RelicsBox& box) {
    const Place place{{SlotX(box, 64), 0}, Vec2(56)};
    Button& button = Hidden(BareButton(row, Format("RelicsBoxInGame{0}", box.slot), place));
    auto& slot = button.Object().Add<RelicsBoxInGame>();
    slot.relicsBox = box;
    button.onPress.Add(Bind(slot, &RelicsBoxInGame::StartRelicsMessage));
    button.onRelease.Add(Bind(slot, &RelicsBoxInGame::StopRelicsMessage));

    Plate(*button.face, Surface::Slot, {.size = place.size});
    // The members of the display are references, so the assignments below set the fields behind
    // them although the display itself is const.
    const RelicsBox::RunDisplay display = box.DisplayIn(scene.game);
    display.box = button.Object();
    display.image = Picture(*button.face, {}, {.size = Vec2(46)});
}

void AddEntryTexts(SceneObject& row, Relics& relic) {
    Image& picture = Picture(row, relic.relicsSprite, {{42, 0}, Vec2(66), kLeft});
    Text& name = Label(row, "", FromCorner(82, 7, {210, 26}), {.size = 19, .align = Align::Left});
    Text& level =
        Label(row, "", FromCorner(296, 8, {70, 24}), {.size = 17, .color = kGold, .align = Align::Right});
    Text& message = Label(row, "", FromCorner(82, 33, {294, 56}), DescriptionLook());
    message.style.verticalAlign = VerticalAlign::Top;
    message.style.lineHeight = 1.1f;
    WhenShown(row, [relic = Ref(relic), picture = Ref(picture), name = Ref(name), level = Ref(level),
                    message = Ref(message)] {
        const bool owned = relic->IsOwned();
        picture->color = owned ? kWhite : Relics::kSilhouette;
        name->SetText(owned ? relic->relicsName : kUnknown.Text());
        level->SetText(owned ? kLevelLine.Format(relic->level) : "");
        message->SetText(owned ? relic->relicsMessage : kWhereToDraw.Text());
    });
}

RelicsList& AddEntry(SceneObject& list, Relics& relic) {
    // The 4 units taken off the pitch are the gap between rows. Every row is placed at the top for
    // now; StackByRank spreads them out later.
    const Vec2 size{list.size.x, kEntryPitch - 4};
    SceneObject& row = Plate(list, Surface::Row, FromTop(0, size)).Object();
    row.name = Format("RelicsList{0}", static_cast<int>(relic.number));
    auto& entry = row.Add<RelicsList>(relic.number);
    // The whole row does what its Wear button does, so a tap beside the button counts too.
    row.Add<Button>().onClick.Add(Bind(entry, &RelicsList::ChooseRelics));
    AddEntryTexts(row, relic);

    constexpr Place kAction{{-47, 0}, {78, 52}, kRight};
    Button& wear = TextButton(row, "Wear", kWear, Primary, kAction);
    wear.onClick.Add(Bind(entry, &RelicsList::ChooseRelics));
    SceneObject& lock = Group(row, "Lock", kAction);
    // The lock's active flag and the ownership together give three states. With the lock inactive,
    // Wear is shown. With it active, an owned relic reads as worn and one not yet drawn shows the
    // padlock.
    ShowWhile(wear.Object(), [lock = Ref(lock)] { return !lock->IsActive(); });
    ShowWhile(Picture(lock, "icons/lock", {.size = Vec2(36)}).Object(),
              [relic = Ref(relic)] { return !relic->IsOwned(); });
    ShowWhile(Label(lock, kWorn, {.size = kAction.size}, {.size = 19, .color = kGreen}).Object(),
              [relic = Ref(relic)] { return relic->IsOwned(); });
    return entry;
}

// Builds one of the two lists, for ordinary or for rare relics, with its own dialog and close
// handler.
SceneObject& AddList(const HomeScene& scene, bool rare) {
    UIManager& ui = scene.ui;
    SceneObject& root =
        Hidden(Screen(scene.mainUI, rare ? "specialRelicsListUI" : "relicsListUI", kListLayer));
    Dialog dialog(root, rare ? kChooseRare : kChooseOrdinary, Dialog::kWide);
    dialog.CloseButton("CloseRelicsList")
        .onClick.Add(Bind(ui, rare ? &UIManager::CloseSpecialRelicsList : &UIManager::CloseRelicsList));

    const auto belongs = [rare](const Ref<Relics>& relic) { return relic->rare == rare; };
    const auto count = static_cast<float>(std::ranges::count_if(ui.relics, belongs));
    // The window grows with the list up to 6.5 rows. Twelve relics would give a window 650 high
    // over 1200 of content, while four would give 400 and need no scrolling.
    SceneObject& window = dialog.Row(std::min(count, kMostEntriesInView) * kEntryPitch);
    SceneObject& list = ScrollList(window, {.size = window.size + Vec2(16, 0)}, count * kEntryPitch);
    for (const auto& relic : ui.relics) {
        // Entries are filed by relic number and not by row. Each relic belongs to just one of the
        // two lists, so the two calls fill different places of the same vector.
        if (belongs(relic)) ui.relicsList.at(relic->number) = AddEntry(list, *relic);
    }
    // Owned relics get rank 0 and so stand above those still to be drawn.
    StackByRank(list, kEntryPitch, [](const SceneObject& row) {
        return Relics::Numbered(row.Get<RelicsList>().num).IsOwned() ? 0 : 1;
    });
    return root;
}

}  // namespace

void BuildWornRelicSlots(const HomeScene& scene) {
    // The vector needs its full length first, because AddList writes to it with at(), which throws
    // beyond the end.
    scene.ui.relicsList.resize(kRelicCount);
    scene.ui.relicsListUI = AddList(scene, false);
    scene.ui.specialRelicsListUI = AddList(scene, true);

    // The result is dereferenced at once, so the start panel must already exist with a child of
    // this name.
    SceneObject& startRow = *scene.ui.gameStartandRelicsUI->FindChild("RelicSlots");
    SceneObject& runRow = Group(scene.gamingUI, "WornRelics", {.at = {0, 225}, .anchor = kBottom});
    // The three boxes are of different types and are handled through their common base. A braced
    // list is evaluated from left to right, so the managers are added in the order of their slots.
    for (RelicsBox* box :
         std::initializer_list<RelicsBox*>{&AddManager<RelicsBox1>(scene, "RelicsBox1Record"),
                                           &AddManager<RelicsBox2>(scene, "RelicsBox2Record"),
                                           &AddManager<RelicsBox3>(scene, "RelicsBox3Record")}) {
        // Both rows refer to the same box, so what is worn on the start panel is what the run
        // shows.
        AddSlot(startRow, *box);
        AddRunSlot(scene, runRow, *box);
    }
}
