/*
 * Carries a reward from its announcement to the purse. It waits in money while the popup is open,
 * becomes coins in inFlight when it is confirmed or doubled, and leaves that list once the coins
 * have landed. The saved debt is worked out anew from these two at each change, and the next Start
 * pays whatever is still owed.
 */
#include "screens/rewards/get_money_in_main_ui.h"

#include "board/effects/coin_fly.h"
#include "board/game_manager.h"
#include "board/music_manager.h"
#include "board/user_value.h"
#include "engine/ui/text.h"
#include "framework/language/local_module.h"
#include "framework/language/tr.h"
#include "screens/ui_manager.h"

namespace {

constexpr int kCoinWorth = CoinFly::kKeptCoinWorth;

UserValue SavedDebt() {
    return UserValue("RewardOwed");
}

// A remainder too small for a flying coin is never paid.
int Payable(int money) {
    // Integer division drops the remainder: at ten to a coin, 27 becomes 20.
    return money / kCoinWorth * kCoinWorth;
}

void SettleDebt(int coins) {
    if (coins > 0) GameManager::instance->AddMoneyInGame(coins);
    // Cleared after the payment so it is not paid again; a save that never had a debt gets no
    // entry.
    if (SavedDebt().Exists()) SavedDebt().Save(0);
}

}  // namespace

void GetMoneyInMainUI::Start() {
    instance = this;
    // Pays what an earlier session left owing, without popup or flying coins.
    SettleDebt(SavedDebt().Load());
}

// The coins in the air credit themselves.
void GetMoneyInMainUI::OnQuit() {
    // Covers only a reward still waiting in the popup, and empties money so that it cannot be paid
    // twice.
    if (instance == this) SettleDebt(Payable(std::exchange(money, 0)));
}

void GetMoneyInMainUI::GetMoney(int num) {
    // A reward still waiting is paid out first, as the new one would overwrite it.
    if (money != 0) Comfirm();
    money = num;
    SaveDebt();
    moneyText->SetText(Format(RVGame::LocalModule::Local("获得金币"), num));
    DoubleMoneyButton->SetActive(AdmobManager::Instance()->IsAdReady());
    MusicManager::PlayEffectSound(MusicManager::a_WindowsAppear);
    ShowReward->Show();
}

void GetMoneyInMainUI::Comfirm() {
    PayOut(money / kCoinWorth);
}

void GetMoneyInMainUI::Double_AD() {
    AdmobManager::Instance()->ShowRewardAd(AdmobManager::AdReason::DoubleMoney, *this,
                                           &GetMoneyInMainUI::Double);
}

void GetMoneyInMainUI::Double(AdmobManager::AdReason, bool b) {
    // Without the ad's reward the popup stays as it was, and the plain sum can still be taken.
    if (!b) return;
    Log::Info(std::to_string(2 * Payable(money)));
    // Divides before doubling, so 27 gives 2 * 2 = 4 coins, worth 40 and not 50.
    PayOut(2 * (money / kCoinWorth));
}

void GetMoneyInMainUI::PayOut(int flyingCoins) {
    for (int i = 0; i < flyingCoins; ++i) {
        MusicManager::PlayEffectSound(MusicManager::a_GetCoin);
        inFlight.emplace_back(Instantiate(UIManager::instance->coinFly, Vec3(0)));
    }
    // Set to 0 before saving, or the same reward would count both as waiting and as coins in
    // flight.
    money = 0;
    SaveDebt();
    ShowReward->Hide();
}

// A coin is credited in the step that dooms it, so the purse and the debt are saved together.
void GetMoneyInMainUI::LateUpdate() {
    const auto hasLanded = [](const Ref<SceneObject>& coin) { return !coin || coin->IsDoomed(); };
    // Saves only in a frame in which a coin has gone, and so lowers the debt by the worth of that
    // coin.
    if (std::erase_if(inFlight, hasLanded) > 0) SaveDebt();
}

void GetMoneyInMainUI::SaveDebt() {
    SavedDebt().Save(Payable(money) + kCoinWorth * static_cast<int>(inFlight.size()));
}
