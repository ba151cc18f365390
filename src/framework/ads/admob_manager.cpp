/*
 * Runs a cycle of loading, showing and reloading one rewarded ad. Start initializes the ad
 * service, whose answer triggers the first load; a failed load is retried after a pause.
 * ShowRewardAd stores the caller's callback and starts a timer beside the ad, and OnAdCompleted
 * hands the result back. The closed and failed events end the show and load the next ad. Service
 * events come in through OnMainThread, and `isAdLoading` and `isAdPlaying` keep the steps from
 * overlapping.
 */
#include "framework/ads/admob_manager.h"

#include <array>
#include <utility>

#include "engine/ports/ad_service.h"
#include "engine/ports/settings.h"
#include "framework/tools/main_thread.h"

namespace {

constexpr float kRetrySeconds = 5;
constexpr float kShowTimeoutSeconds = 120;

// The names stand in the order of AdReason, since its number is the index: Relics is 2 and finds
// "Relics". A new reason needs a name at the same position, otherwise `at` throws.
const char* NameOf(AdmobManager::AdReason reason) {
    constexpr std::array kNames{"None", "Relive",   "Relics",     "DoubleMoney",   "GameOverDoubleMoney",
                                "PP",   "AD_Money", "AD_Diamond", "UnLockCharater"};
    return kNames.at(static_cast<std::size_t>(reason));
}

}  // namespace

void AdmobManager::Start() {
    CurrentPorts().ads.Initialize(OnMainThread(this, &AdmobManager::HandleInitialized));
}

void AdmobManager::HandleInitialized() {
    Log::Info(CurrentPorts().ads.Name() + " SDK 初始化成功");
    RequestRewardAd();
}

void AdmobManager::RequestRewardAd() {
    adUnitId = CurrentPorts().settings.String("rewardedAdUnitId");
    if (isAdLoading) return;
    // Stays set until HandleAdLoaded answers, so requests made meanwhile return above and one load
    // runs at a time.
    isAdLoading = true;
    DestroyAd();
    CurrentPorts().ads.Load(adUnitId, OnMainThread(this, &AdmobManager::HandleAdLoaded));
}

void AdmobManager::HandleAdLoaded(std::shared_ptr<RewardedAd> ad, const std::string& error) {
    isAdLoading = false;
    if (!ad) {
        StartSequence(RetryLoad(kRetrySeconds));
        Log::Error("激励广告加载失败：" + error);
        return;
    }
    rewardedAd = std::move(ad);
    RegisterAdEvents();
    Log::Info("激励广告加载成功");
}

Sequence AdmobManager::RetryLoad(float delay) {
    co_await Seconds(delay);
    // A load begun meanwhile may have brought an ad that the player is watching now.
    if (!isAdPlaying) RequestRewardAd();
}

void AdmobManager::RegisterAdEvents() {
    rewardedAd->Subscribe({
        .closed = OnMainThread(this, &AdmobManager::HandleAdClosed),
        .failed = OnMainThread(this, &AdmobManager::HandleAdFailed),
        .clicked = OnMainThread(this, &AdmobManager::HandleAdClicked),
        .impression = OnMainThread(this, &AdmobManager::HandleAdImpressionRecorded),
    });
}

void AdmobManager::DestroyAd() {
    if (!rewardedAd) return;
    Log::Info("清理激励广告");
    // The member is already null when Destroy runs, so nothing called from there can reach the
    // dying ad through it.
    std::exchange(rewardedAd, nullptr)->Destroy();
}

bool AdmobManager::IsAdReady() {
    if (rewardedAd && rewardedAd->CanShow()) return true;
    if (!isAdLoading) {
        Log::Warning("广告未准备好，开始重新加载广告");
        RequestRewardAd();
    }
    return false;
}

void AdmobManager::ShowRewardAd(AdReason newReason, Callback callback) {
    // Stored before the readiness check, because the refusal below reports through OnAdCompleted,
    // which reads both.
    raction = std::move(callback);
    reason = newReason;
    // A refusal also prepares the next attempt: IsAdReady starts a load unless one is running.
    if (!IsAdReady()) {
        Log::Warning("激励广告未准备好");
        OnAdCompleted(false);
        return;
    }
    isAdPlaying = true;
    StartAdTimeout(kShowTimeoutSeconds);
    rewardedAd->Show(OnMainThread(this, &AdmobManager::HandleReward));
}

// Stops the timer before reporting, so this show cannot time out after its reward. The next ad is
// not requested here but when the closed event arrives.
void AdmobManager::HandleReward(double amount, const std::string& type) {
    Log::Info(fmt::format("用户观看广告完成，获得奖励：{0} {1}", amount, type));
    StopAdTimeout();
    OnAdCompleted(true);
}

void AdmobManager::HandleAdClosed() {
    Log::Info("广告关闭");
    EndShowAndReload();
}

void AdmobManager::HandleAdFailed(const std::string& error) {
    Log::Error("广告展示失败：" + error);
    EndShowAndReload();
}

void AdmobManager::HandleAdClicked() {
    Log::Info("广告被点击");
}

void AdmobManager::HandleAdImpressionRecorded() {
    Log::Info("广告展示记录");
}

void AdmobManager::EndShowAndReload() {
    // The timer must end with its show; left running, it could later cut off the next one.
    StopAdTimeout();
    isAdPlaying = false;
    // A rewarded ad serves for one show, so the used one is destroyed and replaced.
    RequestRewardAd();
}

void AdmobManager::StartAdTimeout(float timeoutDuration) {
    timeout = StartSequence(AdTimeout(timeoutDuration));
}

Sequence AdmobManager::AdTimeout(float timeoutDuration) {
    co_await Seconds(timeoutDuration);
    if (!isAdPlaying) co_return;
    Log::Warning("广告播放超时，强制结束");
    isAdPlaying = false;
    OnAdCompleted(false);
}

void AdmobManager::OnAdCompleted(bool success) {
    // A callback that fails must neither run again nor leave the board locked behind an ad.
    if (const Callback pending = std::exchange(raction, nullptr)) {
        Log::Guarded([&] { pending(reason, success); });
    }
    if (success) {
        Log::Info(fmt::format("广告播放成功，广告理由：{0}", NameOf(reason)));
    } else {
        Log::Warning(fmt::format("广告未成功播放，广告理由：{0}", NameOf(reason)));
    }
    isAdPlaying = false;
}
