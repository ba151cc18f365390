// The relic draws. What worn relics do is in relic_bonuses.cpp.
#include "progression/relics/relics_manager.h"

#include "board/game_manager.h"
#include "board/music_manager.h"
#include "board/user_value.h"
#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/ports/random.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/notice_ui.h"
#include "progression/level_text.h"
#include "progression/purchase.h"
#include "progression/relics/relic_reveal.h"
#include "progression/relics/relics.h"
#include "screens/run/show_card_message.h"
#include "screens/ui_manager.h"

namespace {

// The counts are stored under these keys, so a changed key would make existing players' draws and
// prices start over.
constexpr const char* kCountKey = "RCount";
constexpr const char* kRareCountKey = "RCount_Rare";
constexpr const char* kDayCountKey = "RDayCount";
constexpr const char* kDayKey = "RDayCountDate";

constexpr int kPriceStep = 200;
constexpr int kDrawsPerPrice = 2;
constexpr int kRarePriceFactor = 20;
constexpr float kRevealSeconds = 3;

constexpr Tr kDayLimitReached{"今日抽取普通遗物次数已达上限", "今日抽取普通遺物次數已達上限",
                              "This is the maximum number of ordinary relics to be extracted today"};
constexpr Tr kNoOrdinaryLeft{"抽取普通遗物数量已达上限", "抽取普通遺物數量已達上限",
                             "The extraction of ordinary relics has reached its limit"};
constexpr Tr kNoRareLeft{"抽取高級遗物数量已达上限", "抽取高級遺物數量已達上限",
                         "The number of senior relics extracted has reached an upper limit"};
constexpr Tr kTooFewGems{"宝石数量不足", "寶石數量不足", "Not Enough Gems"};

int DayOfMonth() {
    return CurrentPorts().device.Now().day;
}

void Warn(const Tr& warning) {
    GameManager::instance->WarningText(warning.Text());
}

// Null when every relic of that rarity is at its highest level.
Relics* DrawRelic(bool rare) {
    std::vector<Relics*> pool;
    for (const auto& relic : UIManager::instance->relics) {
        if (relic->rare == rare && relic->CanLevelUp()) pool.push_back(relic.Get());
    }
    return pool.empty() ? nullptr : Random::Pick(pool);
}

}  // namespace

// Each load also fills its label, so the prices and the day's count are on screen, and the prices
// are set, before the first draw can be paid for.
void RelicsManager::Start() {
    instance = this;
    LoadCount();
    LoadDayCount();
    LoadCount_Rare();
}

// Both refusals come before the payment, so a player at the day's limit or with no relic left to
// improve loses no coins. The relic is picked before paying for the same reason, but it gains its
// level only in Reveal.
void RelicsManager::AddRelics() {
    if (dayCount >= maxDayCount) return Warn(kDayLimitReached);
    Relics* drawn = DrawRelic(false);
    if (!drawn) return Warn(kNoOrdinaryLeft);
    if (!PayCoins(requireMoney)) return;

    ++count;
    ++dayCount;
    // SaveDayCount reloads and redraws the day's count by itself. SaveCount only writes, so
    // LoadCount must follow it to work out and show the price of the next draw.
    SaveDayCount();
    SaveCount();
    LoadCount();
    Reveal(*drawn);
}

// Follows the same order as the ordinary draw, but is paid in gems and does not touch the day's
// count.
void RelicsManager::AddSpecialRelics() {
    Relics* drawn = DrawRelic(true);
    if (!drawn) return Warn(kNoRareLeft);
    if (!GameManager::instance->PayMoneyLevel99(requireMoneyLevel99)) return Warn(kTooFewGems);

    ++specialCount;
    SaveCount_Rare();
    LoadCount_Rare();
    Reveal(*drawn);
}

void RelicsManager::Reveal(Relics& relic) {
    UIManager& ui = *UIManager::instance;
    HideRelicReveal();
    // The level rises before the message is filled in, so the panel tells the level that the draw
    // has led to.
    relic.LevelUp();
    ui.OpenBox_Relics->sprite = relic.relicsSprite;
    ui.openBoxEffect->Show();
    ShowRelicsMessage(relic);

    // The clock of an earlier draw must not cut this one short.
    reveal.Stop();
    reveal = StartSequence(RelicsBoxAnim());
    MusicManager::PlayEffectSound(MusicManager::a_GetRelics);
    // Makes the entries on the relic panel read their relic again; it has to come after LevelUp or
    // they would keep the old level.
    RVGame::NoticeUI::Broadcast(RVGame::NoticeID::UPDATESHOWRELICS);
}

Sequence RelicsManager::RelicsBoxAnim() {
    co_await Seconds(kRevealSeconds);
    HideRelicReveal();
}

// Serves both a fresh draw and a tap on a panel entry, so it must also cope with a relic that is
// not owned, which gets the silhouette colour and no level.
void RelicsManager::ShowRelicsMessage(const Relics& relics) {
    UIManager& ui = *UIManager::instance;
    ui.showRelicsMessagePanel->Show();
    ui.relicsImage->sprite = relics.relicsSprite;
    ui.relicsImage->color = relics.IsOwned() ? kWhite : Relics::kSilhouette;

    auto& panel = ui.showRelicsMessagePanel->Get<ShowCardMessage>();
    panel.cardNameText->SetText(relics.relicsName);
    panel.cardLevelText->SetText(relics.IsOwned() ? kLevelLine.Format(relics.level) : kNotOwned.Text());
    panel.cardMessageText->SetText(relics.relicsMessage);
}

void RelicsManager::CloseRelicsPanel() {
    UIManager::instance->showRelicsMessagePanel->Hide();
}

void RelicsManager::LoadCount() {
    count = UserValue(kCountKey).Load();
    // Integer division raises the price after every second draw: counts 0 and 1 give 200, 2 and 3
    // give 400, and 10 gives 1200.
    requireMoney = (count / kDrawsPerPrice + 1) * kPriceStep;
    relicsMoneyText->SetNumber(requireMoney);
}

void RelicsManager::SaveCount() {
    UserValue(kCountKey).Save(count);
}

void RelicsManager::LoadDayCount() {
    // A stored day other than today's means that the count belongs to another day, so it starts
    // again at 0.
    if (UserValue(kDayKey).Load() != DayOfMonth()) {
        dayCount = 0;
        // This calls back into LoadDayCount. The nested call finds today's day already stored, so
        // it takes the other path, writes the label and ends the recursion.
        return SaveDayCount();
    }
    dayCount = UserValue(kDayCountKey).Load();
    dayCountText->SetText(Format("{0}/{1}", dayCount, maxDayCount));
}

void RelicsManager::SaveDayCount() {
    UserValue(kDayCountKey).Save(dayCount);
    // The day must be stored before LoadDayCount runs, or the two methods would go on calling each
    // other.
    UserValue(kDayKey).Save(DayOfMonth());
    LoadDayCount();
}

void RelicsManager::LoadCount_Rare() {
    specialCount = UserValue(kRareCountKey).Load();
    // The price grows with the square of the draws: 20 gems for the first, 80 for the second, 180
    // for the third.
    requireMoneyLevel99 = (specialCount + 1) * (specialCount + 1) * kRarePriceFactor;
    relicsMoneyLevel99Text->SetNumber(requireMoneyLevel99);
}

void RelicsManager::SaveCount_Rare() {
    UserValue(kRareCountKey).Save(specialCount);
}
