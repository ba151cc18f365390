/*
 * Keeps one entry in step with its relic and opens the message panel when it is pressed. The entry
 * draws itself on waking and again at each UPDATESHOWRELICS notice, which a relic draw sends, so
 * it holds no copy of the level.
 */
#include "progression/relics/show_relics_base_ui.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/events/notice_ui.h"
#include "progression/level_text.h"
#include "progression/relics/relics.h"
#include "progression/relics/relics_manager.h"
#include "screens/ui_manager.h"

namespace {

constexpr Tr kShortLevel{"等级{0}", "等級{0}", "Lv{0}"};

}  // namespace

void ShowRelics_BaseUI::Awake() {
    RVGame::NoticeUI::RegisterNotice(RVGame::NoticeID::UPDATESHOWRELICS, this, &ShowRelics_BaseUI::Refresh);
    Refresh();
    Object().Get<Button>().onClick.Add(Bind(*this, &ShowRelics_BaseUI::Select));
}

void ShowRelics_BaseUI::Refresh() {
    const Relics& relic = Relics::Numbered(num);
    lockSign->SetActive(!relic.IsOwned());
    unlockSign->SetActive(relic.IsOwned());
    lvText->Object().SetActive(relic.IsOwned());
    // Text is set even for a relic that is not owned; that does no harm, because its label has
    // just been hidden.
    lvText->SetText(relic.CanLevelUp() ? kShortLevel.Format(relic.level) : kMaxLevel.Text());
}

void ShowRelics_BaseUI::Select() {
    SceneObject& marker = *UIManager::instance->chooseSign_BaseUI;
    marker.Show();
    marker.SetPosition(Object().Position());
    RelicsManager::instance->ShowRelicsMessage(Relics::Numbered(num));
}
