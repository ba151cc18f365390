/*
 * Start readies the home screen for the user who has logged in: it grants relics by account level,
 * binds the relic panel's two buttons and has the three relic boxes load their messages.
 */
#include "screens/ui_manager.h"

#include "board/game_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "framework/accounts/id_manager.h"
#include "progression/relics/relics.h"
#include "progression/relics/relics_box.h"
#include "screens/frames/rv_frame.h"
#include "screens/map/level99_button.h"

void UIManager::OnEnable() {
    settingButton->onClick.Set([] { RVFrame::ShowFrame(FrameEnum::UI_Setting); });
}

void UIManager::Start() {
    // Set here and not in Awake, so `instance` is not to be used before this component has
    // started.
    instance = this;
    GrantPrivilegedRelics();
    normalRelicsButton->onClick.Add(Bind(*this, &UIManager::CloseSpecialRelicsUI));
    specialRelicsButton->onClick.Add(Bind(*this, &UIManager::SetSpecialRelicsUI));
    // OpenLogo hides this panel again when it opens the home screen.
    specialRelicsUI->Show();
    RelicsBox1::instance->LoadMessage();
    RelicsBox2::instance->LoadMessage();
    RelicsBox3::instance->LoadMessage();
}

void UIManager::GrantPrivilegedRelics() {
    const std::string& uid = GameManager::instance->uid;
    if (IDManager::instance->IsHighLevel(uid)) {
        for (const Ref<Relics>& relic : relics) {
            // The level is read once, before LevelUp is called: a relic at 2 of 5 gets three
            // calls.
            for (int level = relic->level; level < relic->maxLevel; ++level) {
                relic->LevelUp();
            }
        }
        level99Button->Object().Get<Level99Button>().LoadMessage();
    }
    if (IDManager::instance->IsMidLevel(uid)) {
        for (const Ref<Relics>& relic : relics) {
            // A relic not yet owned gets a single call; owned ones keep their level.
            if (!relic->IsOwned()) relic->LevelUp();
        }
    }
}

void UIManager::SetAllActive(const Objects& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        object->SetActive(active);
    }
}
