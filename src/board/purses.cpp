// The player's four purses, and the short messages that float over the game.
#include <algorithm>

#include "board/effects/floating_texts.h"
#include "board/game_manager.h"
#include "board/music_manager.h"
#include "board/user_value.h"
#include "engine/ui/text.h"
#include "framework/accounts/id_manager.h"

namespace {

// The names the lasting purses are saved under. Renaming one would lose sight of the stored
// amount, and the player would begin again from the default. The run's purse has no key, because
// it is not saved.
constexpr std::string_view kCoinsKey = "moneyInGame";
constexpr std::string_view kDiamondsKey = "diamond";
constexpr std::string_view kGemsKey = "moneyLevel99";

constexpr int kFirstCoins = 130;
constexpr int kPrivilegedCoins = 999'999;
constexpr int kPrivilegedDiamonds = 99'999;
constexpr int kPrivilegedGems = 99'999;

// The run purse's number pops up with every gain and settles over a few steps.
constexpr float kPurseFontSize = 140;
constexpr float kPoppedFontSize = 220;
// From 220 down to 140 takes four steps. The distance should stay a multiple of this step, or the
// text settles below kPurseFontSize.
constexpr float kFontShrinkPerStep = 20;

constexpr Vec3 kMessagePosition{0, 3.3f, 0};

// Returns the new toast so that the caller can still change its text.
NotEnoughMoney& ShowToast(const Template& toast) {
    MusicManager::PlayEffectSound(MusicManager::a_WindowsAppear);
    return Instantiate(toast, Vec3(0)).Get<NotEnoughMoney>();
}

}  // namespace

void GameManager::LoadPurses() {
    // The grants are saved by the Modify calls, and the loads below then read them back instead of
    // creating the first amounts. The test needs uid, which EnterGame sets beforehand.
    if (IDManager::instance->IsHighLevel(uid)) {
        ModifyDiamondInGame(kPrivilegedDiamonds);
        ModifymoneyInGame(kPrivilegedCoins);
        ModifMoneyLevel99(kPrivilegedGems);
    }
    ModifymoneyInGame(UserValue(kCoinsKey).LoadOrCreate(kFirstCoins));
    ModifyDiamondInGame(UserValue(kDiamondsKey).LoadOrCreate(0));
    ModifMoneyLevel99(UserValue(kGemsKey).LoadOrCreate(0));
}

// Field, stored value and label change together here; writing the field directly would leave the
// other two behind.
void GameManager::ModifymoneyInGame(int money) {
    moneyInGame = money;
    UserValue(kCoinsKey).Save(moneyInGame);
    moneyInGameText->SetNumber(moneyInGame);
}

void GameManager::ModifymoneyInLevel(int money) {
    // A loss larger than the purse empties it and does not go below 0.
    moneyInLevel = std::max(money, 0);
    moneyInLevelText->SetNumber(moneyInLevel);
}

void GameManager::ModifyDiamondInGame(int diamondCount) {
    diamond = diamondCount;
    UserValue(kDiamondsKey).Save(diamond);
    diamondText->SetNumber(diamond);
}

void GameManager::ModifMoneyLevel99(int money) {
    moneyLevel99 = std::max(money, 0);
    UserValue(kGemsKey).Save(moneyLevel99);
    moneyLevel99Text->SetNumber(moneyLevel99);
}

bool GameManager::PayInGame(int money) {
    // An exact balance is enough: 50 coins pay a price of 50 and leave 0.
    if (moneyInGame < money) return false;
    ModifymoneyInGame(moneyInGame - money);
    return true;
}

bool GameManager::PayInLevel(int money) {
    if (moneyInLevel < money) return false;
    // Goes through LostMoney so that an endless run also pays from the gem purse.
    LostMoney(money);
    return true;
}

bool GameManager::PayMoneyLevel99(int money) {
    if (moneyLevel99 < money) return false;
    ModifMoneyLevel99(moneyLevel99 - money);
    return true;
}

bool GameManager::PayWithDiamond(int diamonds) {
    if (diamond < diamonds) return false;
    ModifyDiamondInGame(diamond - diamonds);
    return true;
}

void GameManager::AddMoney(int addMoney) {
    ModifymoneyInLevel(SaturatingAdd(moneyInLevel, addMoney));
    // ShrinkRunPurseText, called from every Update, brings the size back down.
    moneyInLevelText->style.fontSize = kPoppedFontSize;
}

// In the endless mode the run's gems are already in the gem purse, so they leave both.
void GameManager::LostMoney(int lostMoney) {
    // Losing 10 with 500 gems saved and 40 in the run leaves 490 and 30. Each purse stops at 0 on
    // its own.
    if (IsEndless()) ModifMoneyLevel99(moneyLevel99 - lostMoney);
    ModifymoneyInLevel(moneyInLevel - lostMoney);
}

void GameManager::ShrinkRunPurseText() {
    float& size = moneyInLevelText->style.fontSize;
    if (size > kPurseFontSize) size -= kFontShrinkPerStep;
}

void GameManager::NotEnoughMoneyText() {
    ShowToast(notEnoughMoney);
}

void GameManager::NotEnoughDiamondText() {
    WarningText("钻石不足");
}

void GameManager::WarningText(std::string text) {
    // Borrows the template of the money toast and replaces the text on the new copy only, so
    // NotEnoughMoneyText keeps its wording.
    ShowToast(notEnoughMoney).text->SetText(std::move(text));
}

void GameManager::LogMessage(std::string text) {
    Instantiate(showMessage, kMessagePosition).Get<ShowMessage>().smText->SetText(std::move(text));
}
