// The home screen's reward popup: it announces coins and sends them flying to the purse, ten to a coin.
// What has not reached the purse yet is kept in the save as a debt, so that no way of ending the game loses
// it.
#pragma once

#include <vector>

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
    void Start() override;
    void OnQuit() override;

private:
    void LateUpdate() override;
    void PayOut(int flyingCoins);
    void SaveDebt();

    std::vector<Ref<SceneObject>> inFlight;
};
