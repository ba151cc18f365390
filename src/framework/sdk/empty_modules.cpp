/*
 * Answers the analytics, advertising and other SDK contracts with log lines and contacts no
 * outside service. The state that steers behaviour is the ad callback: InitSDK stores it, and
 * ShowReward reports success through it before returning. InitSDK and LoadAd send no event
 * themselves, and Ready is true from the start, even before InitSDK.
 */
#include "framework/sdk/empty_modules.h"

#include "engine/base/log.h"

void AnalyticsModuleEmpty::Init() {
    Log::Info("AnalyticsModuleEmpty Init");
}

void AnalyticsModuleEmpty::InitSDK(const std::string& channel) {
    Log::Info("AnalyticsModuleEmpty InitSDK " + channel);
}

void AnalyticsModuleEmpty::SetAccount(const std::string& accountID, const std::string& accountName) {
    Log::Info(fmt::format("AnalyticsModuleEmpty SetAccount {} {}", accountID, accountName));
}

void AnalyticsModuleEmpty::OnReward(int value, const std::string& reason) {
    Log::Info(fmt::format("AnalyticsModuleEmpty OnReward {} {}", value, reason));
}

// Only the reason reaches the log; the count and the value are dropped.
void AnalyticsModuleEmpty::OnPurchase(const std::string& reason, int, int) {
    Log::Info("AnalyticsModuleEmpty OnPurchase " + reason);
}

// The digit in the log tells the overloads apart: 1 for a dictionary, 2 for a plain number.
void AnalyticsModuleEmpty::OnEvent(const std::string&, const Values&) {
    Log::Info("AnalyticsModuleEmpty OnEvent1");
}

void AnalyticsModuleEmpty::OnEvent(const std::string&, int) {
    Log::Info("AnalyticsModuleEmpty OnEvent2");
}

void AnalyticsModuleEmpty::UserLevel(int level) {
    Log::Info(fmt::format("AnalyticsModuleEmpty UserLevel {}", level));
}

void AnalyticsModuleEmpty::StartStage(int stage) {
    Log::Info(fmt::format("AnalyticsModuleEmpty StartStage {}", stage));
}

void AnalyticsModuleEmpty::EndStage(bool success) {
    Log::Info(fmt::format("AnalyticsModuleEmpty EndStage {}", success ? "True" : "False"));
}

namespace RVFramework {

void AdModuleEmpty::Init() {
    Log::Info("AdModuleEmpty Init");
}

void AdModuleEmpty::InitSDK(Callback newCallback) {
    // A later call replaces the earlier callback. An empty one may be passed, as ShowReward tests
    // for it.
    callback = std::move(newCallback);
    Log::Info("AdModuleEmpty InitSDK");
}

void AdModuleEmpty::ShowReward() {
    Log::Info("AdModuleEmpty ShowReward");
    // Runs a copy, so a callback that calls InitSDK again and replaces the member does not destroy
    // the function that is still running. An empty callback is skipped.
    if (const Callback report = callback) report(AdEvent::onShowSuccess, "");
}

bool AdModuleEmpty::Ready() {
    Log::Info("AdModuleEmpty Ready");
    return true;
}

void AdModuleEmpty::LoadAd() {
    Log::Info("AdModuleEmpty LoadAd");
}

void OtherSDKModuleEmpty::Init() {
    Log::Info("OtherSDKModuleEmpty Init");
}

void OtherSDKModuleEmpty::InitSDK(const std::string&, const std::string&) {
    Log::Info("OtherSDKModuleEmpty InitSDK");
}

void OtherSDKModuleEmpty::SetAccount(const std::string& accountID) {
    Log::Info("OtherSDKModuleEmpty SetAccount " + accountID);
}

}  // namespace RVFramework
