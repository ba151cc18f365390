/*
 * Offers two answers to the hero's death: a rewarded ad that revives him, or giving up, which goes
 * on to the game over. Both paths share one flag, so only the first answer counts.
 */
#include "screens/frames/relive_ui.h"

#include "board/game_manager.h"
#include "creatures/hero/hero_card.h"
#include "engine/ui/button.h"

void ReliveUI::OnEnable() {
    GameManager::instance->ismoving.HoldWhileShown(Object());
    cancelButton->onClick.Set(Bind(*this, &ReliveUI::GiveUp));
    comfirmButton->onClick.Add(Bind(*this, &ReliveUI::WatchAd));
    comfirmButton->Object().Show();
}

void ReliveUI::OnDisable() {
    const Ref<GameManager> game = GameManager::instance;
    if (game && !game->isStopUpdateAfter) game->ismoving.Release(InputLock::Death);
}

void ReliveUI::Init(const NoticeArgs& objects) {
    RVFrame::Init(objects);
    // Runs after OnEnable has shown the button, and takes it away again when no ad is ready.
    comfirmButton->Object().SetActive(AdmobManager::Instance()->IsAdReady());
}

void ReliveUI::WatchAd() {
    AdmobManager::Instance()->ShowRewardAd(AdmobManager::AdReason::Relive, *this, &ReliveUI::AdEvent);
}

void ReliveUI::AdEvent(AdmobManager::AdReason, bool b) {
    // The order matters: a failed ad returns before the flag is set, so both answers stay open.
    if (!b || std::exchange(answered, true)) return;
    GameManager::instance->haveRelive_AD = true;
    HeroCard::instance->Relive();
    Close();
}

void ReliveUI::GiveUp() {
    if (std::exchange(answered, true)) return;
    GameManager::instance->GameOver_2();
    Close();
}
