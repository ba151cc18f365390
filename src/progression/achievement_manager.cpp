/*
 * Holds the counters behind the achievements page and keeps them in the guarded preferences; one
 * table pairs each key with its member, so that loading and saving cover the same set.
 */
#include "progression/achievement_manager.h"

#include <array>

#include "engine/ports/saves.h"
#include "engine/scene/scene_object.h"
#include "progression/achievement.h"

namespace {

struct Counter {
    const char* key;
    int AchievementManager::*value;
};

constexpr std::array<Counter, 6> kCounters{{
    {"KillCount", &AchievementManager::killCount},
    {"CoinCount", &AchievementManager::coinCount},
    {"WinCount", &AchievementManager::winCount},
    {"FailCount", &AchievementManager::failCount},
    {"OpenBoxCount", &AchievementManager::openBoxCount},
    {"BoxToEnemyCount", &AchievementManager::boxToEnemyCount},
}};

}  // namespace

void AchievementManager::Start() {
    instance = this;
    LoadMessage();
}

void AchievementManager::Add(int& counter, int count) {
    // `counter` should be one of this object's own members, since SaveMessage stores only those in
    // the table.
    counter = SaturatingAdd(counter, count);
    SaveMessage();
}

void AchievementManager::SetTextMessage() {
    LoadMessage();
    for (const auto& row : achievements) {
        row->Get<Achievement>().SetAchievement();
    }
}

void AchievementManager::LoadMessage() {
    // Asked once, before the loop: its first write creates this very key, and asking again would
    // then skip the other five.
    const bool firstStart = !GuardedPrefs().HasKey(kCounters.front().key);
    for (const Counter& counter : kCounters) {
        if (firstStart) GuardedPrefs().SetInt(counter.key, 0);
        this->*counter.value = GuardedPrefs().GetInt(counter.key);
    }
}

void AchievementManager::SaveMessage() {
    for (const Counter& counter : kCounters) {
        GuardedPrefs().SetInt(counter.key, this->*counter.value);
    }
}
