// The UIManager's panels over a run: results, card information and settings.
#include "board/game_manager.h"
#include "board/music_manager.h"
#include "creatures/hero/hero_card.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/ads/admob_manager.h"
#include "screens/run/show_card_message.h"
#include "screens/ui_manager.h"

// Puts up the panel of a lost run. The sliders take their values as given, and the button that
// doubles the coins appears only if an ad is ready at this moment.
void UIManager::GameOverUISet(int money, float sliderValue, float floorSliderValue) {
    gameOverUI->Show();
    doubleMoneyButton->SetActive(AdmobManager::Instance()->IsAdReady());
    gameoverMoneyText->SetText(fmt::format("+{}", money));
    gameoverSlider->SetValue(sliderValue);
    gameoverFloorSlider->SetValue(floorSliderValue);
    OfferFloorReward(floorSliderValue);
}

// The win panel has no slider for the first progress value, so only the floor progress is used.
void UIManager::GameWinUISet(int money, float /*sliderValue*/, float floorSliderValue) {
    gameWinUI->Show();
    doubleMoneyButton_Win->SetActive(AdmobManager::Instance()->IsAdReady());
    gameWinMoneyText->SetText(fmt::format("+{}", money));
    gameWinFloorSlider->SetValue(floorSliderValue);
    OfferFloorReward(floorSliderValue);
}

void UIManager::OfferFloorReward(float progress) {
    // Progress is a fraction, so 1 means the floor goal is reached: 0.95 offers nothing. This only
    // switches the buttons on and never off.
    if (progress >= 1) SetAllActive(floorRewardButton, true);
}

void UIManager::ShowCardMessage(const std::string& name, const std::string& message) {
    if (HeroCard::instance) HeroCard::instance->isShieldSliding = true;
    showCardMessagePanel->Show();
    // The lock is tied to the panel's visibility, so hiding the panel is enough to give input
    // back.
    GameManager::instance->ismoving.HoldWhileShown(*showCardMessagePanel);
    // The leading colons are needed because inside UIManager the plain name means this method, not
    // the component.
    auto& panel = showCardMessagePanel->Get<::ShowCardMessage>();
    panel.cardNameText->SetText(name);
    panel.cardMessageText->SetText(message);
}

// The tutorial cannot be started again, and leaving a run that is decided would forfeit its result.
void UIManager::ChooseSetting_GameUI() {
    GameManager& game = *GameManager::instance;
    // Once the result holds the input lock the run is decided, so the settings with their way out
    // stay closed.
    if (game.isInTutorial || game.ismoving.IsHeldBy(InputLock::Result)) return;
    MusicManager::PlayEffectSound(MusicManager::a_ChooseNormal);
    settingUI_GameUI->Show();
    game.ismoving.HoldWhileShown(*settingUI_GameUI);
}

void UIManager::ChooseSetting_GameUI_Exit() {
    settingUI_GameUI->Hide();
}

// Hides the panels without asking which is open, so both leaving and restarting a run can call it
// from any state.
void UIManager::CloseRunPanels() {
    finalUI->Hide();
    gameOverUI->Hide();
    gameWinUI->Hide();
    ChooseSetting_GameUI_Exit();
}
