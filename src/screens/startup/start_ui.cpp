/*
 * The click button and SimulateLogin both log in by broadcasting LOGINSUCCESS with an id. The
 * frame hears the notice while it is enabled, closes itself, hands the id to the account module
 * and enters the game with it.
 */
#include "screens/startup/start_ui.h"

#include "board/game_manager.h"
#include "engine/ui/button.h"
#include "framework/accounts/account_module.h"
#include "framework/events/notice_ui.h"

using RVGame::NoticeID;
using RVGame::NoticeUI;

void StartUI::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::LOGINSUCCESS, this, &StartUI::Callback_LoginSuccess);
    NoticeUI::RegisterNotice(NoticeID::SETLOGINBUTTON, this, &StartUI::SetLoginButton);
    clickButton->onClick.Set([] { NoticeUI::Broadcast(NoticeID::LOGINSUCCESS, {true, kLocalUser}); });
}

void StartUI::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::LOGINSUCCESS, this, &StartUI::Callback_LoginSuccess);
    NoticeUI::UnRegisterNotice(NoticeID::SETLOGINBUTTON, this, &StartUI::SetLoginButton);
}

void StartUI::Init(const NoticeArgs& objects) {
    RVFrame::Init(objects);
    SetClickButton();
}

void StartUI::SetClickButton() {
    clickButton->Object().Show();
}

void StartUI::SimulateLogin() {
    NoticeUI::Broadcast(NoticeID::LOGINSUCCESS, {true, "SimulatedUserID"});
    Close();
}

void StartUI::Callback_LoginSuccess(const NoticeArgs& objects) {
    Close();
    // The id is argument 1, so a notice with fewer than two arguments enters as "UnknownUser".
    const std::string id = objects.Count() < 2 ? "UnknownUser" : objects.Get<std::string>(1);
    // Comes before EnterGame, so that the account module already has the user when the game is
    // entered.
    RVGame::AccountModule::Instance().SetUserID(id);
    GameManager::instance->EnterGame(id);
    GameManager::instance->BaseButton->Show();
}
