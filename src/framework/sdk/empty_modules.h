// Modules that stand in for outside SDKs: they log each call and always succeed.
#pragma once

#include "framework/modules/root_module.h"
#include "framework/sdk/contracts.h"

// The contract is a second base beside Module, so code that holds only an iAnalytics pointer
// reaches these overrides.
class AnalyticsModuleEmpty final : public Module<AnalyticsModuleEmpty>, public iAnalytics {
public:
    void Init() override;
    void InitSDK(const std::string& channel) override;
    void SetAccount(const std::string& accountID, const std::string& accountName) override;
    void OnReward(int value, const std::string& reason) override;
    void OnPurchase(const std::string& reason, int count, int value) override;
    void OnEvent(const std::string& key, const Values& dict) override;
    // No part of iAnalytics, so it can be called only through this class; the interface offers the
    // dictionary form alone.
    void OnEvent(const std::string& key, int value);
    void UserLevel(int level) override;
    void StartStage(int stage) override;
    void EndStage(bool success) override;

    int stageID = 0;
};

namespace RVFramework {

// Lets the reward flow run through without an ad: Ready answers true and ShowReward reports
// onShowSuccess within the call, so a caller must be prepared for the callback before ShowReward
// returns.
class AdModuleEmpty final : public Module<AdModuleEmpty>, public iAd {
public:
    void Init() override;
    void InitSDK(Callback newCallback) override;
    void ShowReward() override;
    bool Ready() override;
    void LoadAd() override;

private:
    // Empty until InitSDK sets it; until then ShowReward only logs.
    Callback callback;
};

class OtherSDKModuleEmpty final : public Module<OtherSDKModuleEmpty>, public iSDK {
public:
    void Init() override;
    void InitSDK(const std::string& channel, const std::string& defaultUserID) override;
    void SetAccount(const std::string& accountID) override;
};

}  // namespace RVFramework
