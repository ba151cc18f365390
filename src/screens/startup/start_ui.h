// The login by the start frame: the title screen, on which a tap enters the game as the local user.
#pragma once

#include "framework/modules/singleton.h"
#include "screens/frames/rv_frame.h"

class GameStartManager : public Singleton<GameStartManager> {
protected:
    void Start() override { RVFrame::ShowFrame(FrameEnum::UI_Start); }
};

class StartUI : public RVFrame {
public:
    // Every per-user key of the save ends in it.
    static constexpr const char* kLocalUser = "AndroidUser";

    void Init(const NoticeArgs& objects) override;
    void SetClickButton();
    void SetLoginButton() { SetClickButton(); }
    void SimulateLogin();

    Ref<Button> clickButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Callback_LoginSuccess(const NoticeArgs& objects);
};
