/*
 * Start picks one of the two logos and begins a timed sequence, which plays the sound, waits and
 * then swaps the logo for the home screen. What comes up with the home screen depends on the
 * user's id and tutorial flag, so the user must be known by then.
 */
#include "screens/startup/open_logo.h"

#include "board/game_manager.h"
#include "board/music_manager.h"
#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/ports/saves.h"
#include "engine/scene/scene_object.h"
#include "framework/accounts/id_manager.h"
#include "framework/language/language_manager.h"
#include "screens/story/tutorial_flag.h"
#include "screens/ui_manager.h"

namespace {

// A saved language wins; the device's language counts only while none has been saved.
bool ShowsEnglishLogo() {
    if (!GuardedPrefs().HasKey(LanguageManager::languageString)) {
        return CurrentPorts().device.Language() != SystemLanguage::Chinese;
    }
    return GuardedPrefs().GetInt(LanguageManager::languageString) == LanguageCode::kEnglish;
}

// One match is enough: a finished tutorial or an account of any of the three levels.
bool SkipsOpeningStory(const std::string& uid) {
    const IDManager& accounts = *IDManager::instance;
    return TutorialFlag().Exists() || accounts.IsHighLevel(uid) || accounts.IsMidLevel(uid) ||
           accounts.IsLowLevel(uid);
}

}  // namespace

void OpenLogo::Start() {
    (ShowsEnglishLogo() ? eng : chi)->Show();
    StartSequence(OpenAnim());
}

Sequence OpenLogo::OpenAnim() {
    MusicManager::PlayEffectSound(MusicManager::a_Logo);
    co_await Seconds(kSeconds);

    GameManager& game = *GameManager::instance;
    UIManager& ui = *UIManager::instance;
    game.mainUI->Show();
    ui.ChooseLevel_Start();
    if (SkipsOpeningStory(game.uid)) {
        game.transition->Show();
    } else {
        ui.backstoryUI->Show();
        ui.announcement->Hide();
    }
    ui.ChooseBase_Exit();
    ui.specialRelicsUI->Hide();
    Object().Destroy();
}
