// The home screen's reward popup: it announces coins and sends them flying to the purse, ten to a coin.
#pragma once

#include "engine/scene/component.h"
#include "framework/ads/admob_manager.h"

class Text;

class GetMoneyInMainUI : public Component {
public:
    static inline Ref<GetMoneyInMainUI> instance;

    void GetMoney(int num);
    void Comfirm();
    void Double_AD();
    void Double(AdmobManager::AdReason ad, bool b);

    Ref<SceneObject> ShowReward;
    Ref<SceneObject> DoubleMoneyButton;
    Ref<Text> moneyText;
    int money = 0;  // announced and not yet paid

protected:
    void Start() override { instance = this; }

private:
    void PayOut(int coins);
};
