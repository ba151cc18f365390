/*
 * Both ends of the login meet in the LOGINSUCCESS notice. A click broadcasts it with the local
 * user's id, and the same component, registered from OnEnable to OnDisable, answers it by entering
 * the game with that id. LOGINFAIL takes the other way out and only opens the failure panel, which
 * its confirm button hides again.
 */
#include "screens/startup/login_button.h"

#include "board/game_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/events/notice_ui.h"
#include "framework/language/device_language.h"
#include "framework/language/tr.h"

using RVGame::NoticeID;
using RVGame::NoticeUI;

namespace {

constexpr const char* kLocalUser = "55111";
constexpr Tr kPrompt{"点击进入游戏", "點擊進入遊戲", "Click into the game"};

}  // namespace

void LoginButton::Awake() {
    clickText->SetText(InStoredOrDeviceLanguage(kPrompt));
    Object().Get<Button>().onClick.Add([] {
        NoticeUI::Broadcast(NoticeID::LOGINSUCCESS, {true, kLocalUser});
    });
}

void LoginButton::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::LOGINSUCCESS, this, &LoginButton::Callback_LoginSucess);
    NoticeUI::RegisterNotice(NoticeID::LOGINFAIL, this, &LoginButton::Callback_LoginFail);
}

void LoginButton::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::LOGINSUCCESS, this, &LoginButton::Callback_LoginSucess);
    NoticeUI::UnRegisterNotice(NoticeID::LOGINFAIL, this, &LoginButton::Callback_LoginFail);
}

// The id is read from argument 1 without a count check, so whoever broadcasts LOGINSUCCESS must
// pass a flag first and the id second.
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
