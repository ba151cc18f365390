// The frame that offers to revive the fallen hero for a rewarded ad.
#pragma once

#include "framework/ads/admob_manager.h"
#include "screens/frames/rv_frame.h"

class ReliveUI : public RVFrame {
public:
    void Init(const NoticeArgs& objects) override;
    // After a failed ad the frame stays open, and the player can still give up.
    void AdEvent(AdmobManager::AdReason reason, bool b);

    Ref<Button> comfirmButton;
    Ref<Button> cancelButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void WatchAd();
    void GiveUp();

    bool answered = false;  // the frame outlives its answer by a step
};
