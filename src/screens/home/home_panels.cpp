// The UIManager's hero upgrade panel and relic panel.
#include <algorithm>

#include "board/music_manager.h"
#include "creatures/hero/hero_manager.h"
#include "engine/scene/scene_object.h"
#include "progression/achievement_manager.h"
#include "progression/basic_manager.h"
#include "progression/relics/relics.h"
#include "screens/ui_manager.h"

namespace {

// Tests the same condition by which the relic draw fills its pool, so false here means that a draw
// of this rarity would find nothing.
bool CanDraw(const std::vector<Ref<Relics>>& relics, bool rare) {
    return std::ranges::any_of(
        relics, [rare](const Ref<Relics>& relic) { return relic->rare == rare && relic->CanLevelUp(); });
}

void SwitchTab(SceneObject& page, bool shown) {
    MusicManager::PlayEffectSound(MusicManager::a_ChangeTab);
    page.SetActive(shown);
}

}  // namespace

// Acts as a toggle: a press while the panel is open only hides it. Opening it hides the hero
// choice and the relic message and refreshes the basic texts.
void UIManager::ChooseHero() {
    if (heroMessageUI->IsActive()) return heroMessageUI->Hide();
    MusicManager::PlayEffectSound(MusicManager::a_ChooseNormal);
    heroMessageUI->Show();
    chooseHeroUI->Hide();
    relicsMessageUI->Hide();
    BasicManager::instance->SetBasicText();
}

void UIManager::ChooseHero_Exit() {
    // No page is remembered until one has been shown, so the reference can still be empty here.
    if (heroMessageNow) heroMessageNow->Hide();
    heroMessageUI->Hide();
}

void UIManager::ChooseWarriorHero() {
    ShowHeroPage(0, *WaHManager::instance);
}

void UIManager::ChooseAssassinHero() {
    ShowHeroPage(1, *AsHManager::instance);
}

// These page numbers index heroMessage and differ from the hero numbers used when a run is
// started.
void UIManager::ChoosePharmacistHero() {
    ShowHeroPage(2, *PhHManager::instance);
}

void UIManager::ChooseFireHero() {
    ShowHeroPage(3, *FiHManager::instance);
}

void UIManager::ShowHeroPage(int heroNum, HeroManager& hero) {
    SetHeroMessage(heroNum);
    MusicManager::PlayEffectSound(MusicManager::a_ChangeTab);
    hero.SetTextMessage();
}

void UIManager::SetHeroMessage(int heroNum) {
    // The old page is hidden before the new one is shown; in the other order, choosing the same
    // page twice would leave it hidden.
    if (heroMessageNow) heroMessageNow->Hide();
    heroMessageNow = heroMessage.at(heroNum);
    heroMessageNow->Show();
}

void UIManager::ChooseBase() {
    if (chooseBaseUI->IsActive()) return chooseBaseUI->Hide();
    chooseBaseUI->Show();
    chooseHeroUI->Hide();
    heroMessageUI->Hide();
    // With every ordinary relic at its highest level a draw could only end in a warning, so its
    // button goes. The rare button is judged separately.
    if (!CanDraw(relics, false)) extractRelicsButton->Hide();
    if (!CanDraw(relics, true)) extractRelicsButton_Rare->Hide();
}

void UIManager::ChooseBase_Exit() {
    chooseBaseUI->Hide();
    // The achievement page is closed along with the panel, which also plays the tab sound.
    CloseAchievementUI();
}

void UIManager::SetAchievementUI() {
    // The texts are filled in before the page is shown, so it does not appear with old ones.
    AchievementManager::instance->SetTextMessage();
    SwitchTab(*achievementUI, true);
}

void UIManager::CloseAchievementUI() {
    SwitchTab(*achievementUI, false);
}

void UIManager::SetSpecialRelicsUI() {
    SwitchTab(*specialRelicsUI, true);
}

void UIManager::CloseSpecialRelicsUI() {
    SwitchTab(*specialRelicsUI, false);
}

void UIManager::CloseRelicsList() {
    relicsListUI->Hide();
}

void UIManager::CloseSpecialRelicsList() {
    specialRelicsListUI->Hide();
}

void UIManager::CloseIntroduceUI() {
    introduceUI->Hide();
}
