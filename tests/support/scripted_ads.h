// An advertising service that does what the test tells it, failures included.
#pragma once

#include <utility>

#include "engine/ports/ad_service.h"

// Loads and shows are answered inside the call itself, so a test sees the outcome as soon as Load
// or Show returns. The outcome fields are read at that moment and can be changed between calls.
class ScriptedAds : public AdService {
public:
    enum class OnLoad { Succeed, Fail, Hang };
    enum class OnShow { Reward, CloseEarly, Fail, Hang };

    struct Ad : RewardedAd {
        explicit Ad(ScriptedAds& service) : service(service) {}

        // Expiry is read from the service each time, so setting it also blocks ads loaded earlier.
        bool CanShow() const override { return !used && !service.expired; }
        void Subscribe(Events subscribed) override { events = std::move(subscribed); }
        void Destroy() override { used = true; }
        void Show(Rewarded callback) override {
            // Marked before any event goes out, so a callback that asks CanShow already gets
            // false.
            used = true;
            rewarded = std::move(callback);
            ++service.shows;
            Finish(service.onShow);
        }

        // Also ends an ad that was left hanging.
        void Finish(OnShow outcome) {
            // No event is sent, but the callbacks stay stored, so lastAd->Finish(OnShow::Reward)
            // can end the ad later.
            if (outcome == OnShow::Hang) return;
            if (outcome == OnShow::Fail) return events.failed("scripted show failure");
            events.impression();
            // The reward comes between impression and closing; CloseEarly leaves out only this
            // step.
            if (outcome == OnShow::Reward) rewarded(1, "reward");
            events.closed();
        }

        ScriptedAds& service;
        Events events;
        Rewarded rewarded;
        bool used = false;
    };

    bool initializes = true;
    bool expired = false;  // loaded ads cannot be shown
    OnLoad onLoad = OnLoad::Succeed;
    OnShow onShow = OnShow::Reward;
    int loads = 0;
    int shows = 0;
    std::shared_ptr<Ad> lastAd;

    std::string Name() const override { return "Scripted"; }

    void Initialize(std::function<void()> done) override {
        if (initializes) done();
    }

    void Load(const std::string&, Loaded loaded) override {
        ++loads;
        if (onLoad == OnLoad::Fail) loaded(nullptr, "scripted load failure");
        // A failed load has been answered above; a hanging one is counted but never answered.
        if (onLoad != OnLoad::Succeed) return;
        lastAd = std::make_shared<Ad>(*this);
        loaded(lastAd, {});
    }
};
