// The panel that offers a locked hero for coins or for a rewarded ad.
#pragma once

#include <functional>

#include "engine/scene/component.h"

class Text;

class RoleUnlockManager : public Component {
public:
    using Action = std::function<void()>;

    static inline Ref<RoleUnlockManager> instance;

    void SetUnlockUI(Action a, Action b);
    void Unlock_Money() { RunOnce(action_Money); }
    void Unlock_AD() { RunOnce(action_AD); }
    void UnlockUI_Close();

    Action action_Money;
    Action action_AD;
    Ref<Text> moneyText;
    Ref<SceneObject> unlockUI;

protected:
    void Start() override { instance = this; }

private:
    void RunOnce(Action& action);
};
