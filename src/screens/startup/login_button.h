// The login by a single button. A scene carries either this or the start frame, never both.
#pragma once

#include "engine/scene/component.h"
#include "framework/events/notice_args.h"

class Button;
class Text;

// Its object is also the Button.
class LoginButton : public Component {
public:
    Ref<Text> clickText;
    Ref<SceneObject> LoginFail;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Callback_LoginSucess(const NoticeArgs& objects);
    void Callback_LoginFail();
};

class LoginFailPanel : public Component {
public:
    Ref<Button> ComfirmButton;

protected:
    void Awake() override;
};
