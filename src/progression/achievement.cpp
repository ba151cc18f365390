/*
 * Takes a row of the achievements page from in progress to claimable to claimed. SetAchievement
 * loads the saved state and then writes the texts; SetText compares the counter with the goal and
 * may call Reached. Reached, Reward and Get change the state through Enter, which saves it before
 * showing the marks. The counters come from AchievementManager::instance, which must be set before
 * a row is filled in.
 */
#include "progression/achievement.h"

#include <algorithm>
#include <array>

#include "board/user_value.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/language/local_module.h"
#include "framework/language/tr.h"
#include "progression/achievement_manager.h"
#include "screens/rewards/get_money_in_main_ui.h"

namespace {

constexpr const char* kStateKey = "Achievement";
constexpr Tr kAvailable{"可领取", "可領取", "Available"};

struct Watched {
    int AchievementManager::*counter;
    const char* textKey;
};

// In the order of AchType.
constexpr std::array<Watched, 6> kWatched{{
    {&AchievementManager::killCount, "击杀怪物成就"},
    {&AchievementManager::coinCount, "获得金币成就"},
    {&AchievementManager::winCount, "通过关卡成就"},
    {&AchievementManager::failCount, "失败成就"},
    {&AchievementManager::openBoxCount, "打开宝箱成就"},
    {&AchievementManager::boxToEnemyCount, "宝箱开怪物成就"},
}};

// A type beyond the table gives null: its count then reads 0 and its task text is left alone.
const Watched* WatchedBy(Achievement::AchType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kWatched.size() ? &kWatched[index] : nullptr;
}

}  // namespace

int Achievement::Count() const {
    const Watched* watched = WatchedBy(achType);
    return watched ? *AchievementManager::instance.*watched->counter : 0;
}

void Achievement::SetAchievement() {
    // Loading comes first: with the initial in-progress state, SetText could make a claimed row
    // claimable again and save that.
    LoadMessage();
    SetText();
}

void Achievement::SetText() {
    rewardText->SetNumber(reward);
    const Watched* watched = WatchedBy(achType);
    if (!watched) return;

    const std::string task = Format(RVGame::LocalModule::Local(watched->textKey), goal);
    messageText->SetText(Format("{0}({1}/{2})", task, Count(), goal));
    if (Count() >= goal) Reached();
}

void Achievement::State() {
    noGet->SetActive(state != kClaimed);
    coin->SetActive(state != kClaimed);
    getText->SetActive(state == kClaimed);
    white->SetActive(state == kClaimable);
    if (state == kClaimable) stateText->SetText(kAvailable.Text());
}

void Achievement::Reached() {
    if (state == kInProgress) Enter(kClaimable);
}

void Achievement::Reward() {
    // Refuses a second claim, as the first one moves the state on.
    if (state != kClaimable) return;
    GetMoneyInMainUI::instance->GetMoney(reward);
    Enter(kClaimed);
}

void Achievement::Enter(int newState) {
    state = newState;
    SaveMessage();
    State();
}

void Achievement::LoadMessage() {
    state = UserValue(kStateKey, AchNum).LoadOrCreate(kInProgress);
    State();
}

void Achievement::SaveMessage() {
    UserValue(kStateKey, AchNum).Save(state);
}

void AchievementUI::Update() {
    Vec3& position = Object().localPosition;
    const float inRange = std::clamp(position.y, 0.f, kScrollRange);
    // A y of 350 becomes 320. The correction also sets x and z to 0.
    if (inRange != position.y) position = {0, inRange, 0};
}
