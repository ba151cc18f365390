// Keeps one rewarded video loaded, shows it on request and reports whether the reward was earned.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/modules/singleton.h"

class RewardedAd;

class AdmobManager : public Singleton<AdmobManager> {
public:
    enum class AdReason {
        None,
        Relive,
        Relics,
        DoubleMoney,
        GameOverDoubleMoney,
        PP,
        AD_Money,
        AD_Diamond,
        UnLockCharater,
    };
    using Callback = std::function<void(AdReason reason, bool success)>;

    // The callback runs at most once: with true for an earned reward, with false when no ad is ready or
    // the ad times out. It does not run when the ad is closed early or fails to show.
    void ShowRewardAd(AdReason newReason, Callback callback);
    // The same with a method of `owner`, which may be gone by the time that the ad ends.
    template <class Owner>
    void ShowRewardAd(AdReason newReason, Owner& owner, void (Owner::*method)(AdReason, bool)) {
        ShowRewardAd(newReason, [handle = Ref<Owner>(owner), method](AdReason ad, bool success) {
            if (handle) (*handle.*method)(ad, success);
        });
    }
    // When there is none, it starts loading one.
    bool IsAdReady();
    bool IsAdPlaying() const { return isAdPlaying; }
    void DestroyAd();

protected:
    void Start() override;

private:
    void HandleInitialized();
    void RequestRewardAd();
    void HandleAdLoaded(std::shared_ptr<RewardedAd> ad, const std::string& error);
    Sequence RetryLoad(float delay);
    void RegisterAdEvents();

    void HandleReward(double amount, const std::string& type);
    void HandleAdClosed();
    void HandleAdFailed(const std::string& error);
    void HandleAdClicked();
    void HandleAdImpressionRecorded();
    void EndShowAndReload();

    void StartAdTimeout(float timeoutDuration);
    Sequence AdTimeout(float timeoutDuration);
    void StopAdTimeout() { timeout.Stop(); }
    void OnAdCompleted(bool success);

    std::shared_ptr<RewardedAd> rewardedAd;
    AdReason reason = AdReason::None;
    Callback raction;
    std::string adUnitId;
    bool isAdPlaying = false;
    SequenceHandle timeout;
    bool isAdLoading = false;
};
