/*
 * Hands out ads that need no network: Load answers within the call, with a fresh ad. Showing one
 * starts the clip and ties its signals to the ad's callbacks, so the reward depends on the clip
 * reaching its end.
 */
#include "app/overlays/built_in_ads.h"

#include "app/overlays/ad_clip.h"

namespace {

constexpr double kRewardAmount = 1;
constexpr const char* kRewardType = "reward";

// Like any rewarded ad, it can be shown once.
class BuiltInAd : public RewardedAd {
public:
    bool CanShow() const override { return !spent; }
    void Subscribe(Events subscribed) override { events = std::move(subscribed); }
    void Destroy() override { spent = true; }

    void Show(Rewarded rewarded) override {
        // When another clip is in the way, this ad stays unspent and can be shown later.
        if (spent || AdClip::IsPlaying()) {
            if (events.failed) events.failed(spent ? "the ad has been used" : "another ad is showing");
            return;
        }
        spent = true;
        AdClip& clip = AdClip::Play();
        // The callback is captured by copy, so the reward does not need the ad object to outlive
        // the clip.
        if (rewarded) clip.onWatched.Add([rewarded] { rewarded(kRewardAmount, kRewardType); });
        if (events.closed) clip.onClosed.Add(events.closed);
        if (events.impression) events.impression();
    }

private:
    Events events;
    bool spent = false;
};

}  // namespace

void BuiltInAds::Load(const std::string&, Loaded loaded) {
    loaded(std::make_shared<BuiltInAd>(), {});
}
