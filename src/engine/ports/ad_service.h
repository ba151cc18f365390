// A rewarded-video advertising service. It may call back on any thread, at once or later.
#pragma once

#include <functional>
#include <memory>
#include <string>

class RewardedAd {
public:
    struct Events {
        std::function<void()> closed;
        std::function<void(std::string error)> failed;
        std::function<void()> clicked;
        std::function<void()> impression;
    };
    using Rewarded = std::function<void(double amount, std::string type)>;

    virtual ~RewardedAd() = default;

    virtual bool CanShow() const = 0;
    // Replaces the earlier subscription.
    virtual void Subscribe(Events events) = 0;
    virtual void Show(Rewarded rewarded) = 0;
    virtual void Destroy() = 0;
};

class AdService {
public:
    // Carries the ad, or no ad and the reason.
    using Loaded = std::function<void(std::shared_ptr<RewardedAd> ad, std::string error)>;

    virtual ~AdService() = default;

    virtual std::string Name() const = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void Load(const std::string& unitId, Loaded loaded) = 0;
};
