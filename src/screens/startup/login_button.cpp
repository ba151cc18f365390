#include "screens/startup/login_button.h"

#include "board/game_manager.h"
#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/ports/saves.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/events/notice_ui.h"
#include "framework/language/language_manager.h"
#include "framework/language/tr.h"

using RVGame::NoticeID;
using RVGame::NoticeUI;

namespace {

constexpr const char* kLocalUser = "55111";
constexpr Tr kPrompt{"点击进入游戏", "點擊進入遊戲", "Click into the game"};

// On a first start no language may be stored yet.
std::string Prompt() {
    if (GuardedPrefs().HasKey(LanguageManager::languageString)) return kPrompt.Text();
    const SystemLanguage language = CurrentPorts().device.Language();
    if (language == SystemLanguage::ChineseSimplified) return std::string(kPrompt.chinese);
    return std::string(language == SystemLanguage::ChineseTraditional ? kPrompt.traditional : kPrompt.english);
}

}  // namespace

void LoginButton::Awake() {
    clickText->SetText(Prompt());
    Object().Get<Button>().onClick.Add([] { NoticeUI::Broadcast(NoticeID::LOGINSUCCESS, {true, kLocalUser}); });
}

void LoginButton::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::LOGINSUCCESS, this, &LoginButton::Callback_LoginSucess);
    NoticeUI::RegisterNotice(NoticeID::LOGINFAIL, this, &LoginButton::Callback_LoginFail);
}

void LoginButton::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::LOGINSUCCESS, this, &LoginButton::Callback_LoginSucess);
    NoticeUI::UnRegisterNotice(NoticeID::LOGINFAIL, this, &LoginButton::Callback_LoginFail);
}

void LoginButton::Callback_LoginSucess(const NoticeArgs& objects) {
    Object().Hide();
    GameManager::instance->EnterGame(objects.Get<std::string>(1));
    GameManager::instance->BaseButton->Show();
}

void LoginButton::Callback_LoginFail() {
    LoginFail->Show();
}

void LoginFailPanel::Awake() {
    ComfirmButton->onClick.Add(Bind(Object(), &SceneObject::Hide));
}
