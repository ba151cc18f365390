/*
 * Puts relics into the three slots and shows them on the panel and in the run. ChooseRelicsBox
 * opens the list for a slot, and ChangeRelics swaps the relic's flag, updates both pictures and
 * saves. Loading goes through ChangeRelics too, so a restored relic gets its flag and pictures the
 * same way as a chosen one.
 */
#include "progression/relics/relics_box.h"

#include "board/game_manager.h"
#include "board/user_value.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "progression/relics/relics.h"
#include "progression/relics/relics_box_in_game.h"
#include "progression/relics/relics_list.h"
#include "progression/relics/relics_manager.h"
#include "screens/ui_manager.h"

namespace {

UserValue SavedRelic(int slot) {
    return UserValue("RelicsBox" + std::to_string(slot));
}

// The image keeps its width and takes the picture's proportions.
void ShowRelic(Image& image, int relicNumber) {
    image.sprite = Relics::Numbered(relicNumber).relicsSprite;
    const Vec2 pivot = image.sprite.Pivot();
    SceneObject& object = image.Object();
    // A width of 100 with a pivot of 40 by 60 gives a height of 150. The test avoids dividing by
    // zero.
    if (pivot.x > 0) object.size.y = object.size.x * pivot.y / pivot.x;
    object.Show();
}

}  // namespace

RelicsBox::RunDisplay RelicsBox::DisplayIn(GameManager& game) const {
    if (slot == 1) return {game.relicsBox_GameUI, game.relicsImage_GameUI};
    if (slot == 2) return {game.relicsBox2_GameUI, game.relicsImage2_GameUI};
    return {game.relicsBox3_GameUI, game.relicsImage3_GameUI};
}

bool RelicsBox::CanWear(int relicNumber) {
    // Reads all three instances, so each slot's Start must have run.
    for (const auto& box : {RelicsBox1::instance, RelicsBox2::instance, RelicsBox3::instance}) {
        if (box->relicsNum == relicNumber) return false;
    }
    return Relics::Numbered(relicNumber).IsOwned();
}

void RelicsBox::ChooseRelicsBox() {
    UIManager& ui = *UIManager::instance;
    for (const auto& entry : ui.relicsList) {
        // Locks relics that are not owned or are already worn, including the one in this very
        // slot.
        entry->Object().FindChild("Lock")->SetActive(!CanWear(entry->num));
    }
    (HoldsRareRelics() ? ui.specialRelicsListUI : ui.relicsListUI)->Show();
    RelicsManager::instance->relicsBox = this;
}

void RelicsBox::CloseRelicsBox() {
    UIManager::instance->relicsListUI->Hide();
}

void RelicsBox::ChangeRelics(int newRelicsNum) {
    if (newRelicsNum == kEmpty) return;
    // Clearing comes before setting, so putting the same relic in again leaves its flag set.
    if (relicsNum != kEmpty) Relics::Numbered(relicsNum).DeleteRelics();
    Relics::Numbered(newRelicsNum).SetRelics();
    relicsNum = newRelicsNum;
    ShowRelic(relicsImage->Get<Image>(), relicsNum);
    SetRelicsBox_GameUI(relicsNum);
    SaveMessage();
}

void RelicsBox::SetRelicsBox_GameUI(int num) {
    const RunDisplay display = DisplayIn(*GameManager::instance);
    display.box->Show();
    // Takes the member and not num, so relicsNum must be up to date before the call.
    display.box->Get<RelicsBoxInGame>().relicsNum = relicsNum;
    ShowRelic(*display.image, num);
}

void RelicsBox::LoadMessage() {
    const int saved = SavedRelic(slot).LoadOrCreate(kEmpty);
    // Only 0 to 15 name a relic. Anything else, such as the 99 of an empty slot, becomes kEmpty
    // and ChangeRelics returns at once, before any lookup by that number.
    const bool namesARelic = saved >= 0 && saved < kRelicCount;
    relicsNum = namesARelic ? saved : kEmpty;
    ChangeRelics(relicsNum);
}

void RelicsBox::SaveMessage() {
    SavedRelic(slot).Save(relicsNum);
}
