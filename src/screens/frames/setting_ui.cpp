/*
 * Wires the buttons of the settings and language frames as they are enabled, which is before Init.
 * The sound switches only change the MusicManager and then redraw the stop signs from its state,
 * so neither frame keeps a copy of it.
 */
#include "screens/frames/setting_ui.h"

#include "board/music_manager.h"
#include "engine/scene/application.h"
#include "engine/ui/button.h"
#include "framework/language/language_manager.h"
#include "framework/language/local_module.h"

namespace {

void ChooseLanguageOnClick(Button& button, int language) {
    // The code is captured by value, since the handler runs long after this call has returned.
    button.onClick.Set([language] {
        RVGame::LocalModule::Instance().ChangeLanguage(language);
        Application::Quit();
    });
}

}  // namespace

void SettingUI::OnEnable() {
    CloseOnClick(*closeButton);
    musicButton->onClick.Set(Bind(*this, &SettingUI::ToggleMusic));
    effectButton->onClick.Set(Bind(*this, &SettingUI::ToggleEffects));
    languageButton->onClick.Set([] { ShowFrame(FrameEnum::UI_Language); });
}

void SettingUI::Init(const NoticeArgs& objects) {
    RVFrame::Init(objects);
    // The signs must match the current state as soon as the frame opens, before any switch is
    // pressed.
    UpdateMusicState();
}

void SettingUI::UpdateMusicState() {
    // A sign is shown for every state other than kOn.
    musicStopSign->SetActive(MusicManager::instance->musicState != MusicManager::kOn);
    effectStopSign->SetActive(MusicManager::instance->effectState != MusicManager::kOn);
}

void SettingUI::ToggleMusic() {
    MusicManager::instance->ChangeMusicState();
    UpdateMusicState();
}

void SettingUI::ToggleEffects() {
    MusicManager::instance->ChangeEffectState();
    UpdateMusicState();
}

void LanguageUI::OnEnable() {
    CloseOnClick(*closeButton);
    ChooseLanguageOnClick(*chineseButton, LanguageCode::kChinese);
    ChooseLanguageOnClick(*englishBtton, LanguageCode::kEnglish);
    ChooseLanguageOnClick(*traditionalChineseButton, LanguageCode::kTraditionalChinese);
}
