// Six counters of what has been done on this device, whoever was logged in, and the rows that watch them.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class AchievementManager : public Component {
public:
    static inline Ref<AchievementManager> instance;

    // Each saves at once, and stops at the largest integer.
    void AddKillCount(int count) { Add(killCount, count); }
    void AddCoinCount(int count) { Add(coinCount, count); }
    void AddWinCount(int count) { Add(winCount, count); }
    void AddFailCount(int count) { Add(failCount, count); }
    void AddOpenBoxCount(int count) { Add(openBoxCount, count); }
    void AddBoxToEnemyCount(int count) { Add(boxToEnemyCount, count); }

    // Brings every row up to date; only here does a row become claimable.
    void SetTextMessage();
    void LoadMessage();
    void SaveMessage();

    int killCount = 0;
    int coinCount = 0;
    int winCount = 0;
    int failCount = 0;
    int openBoxCount = 0;
    int boxToEnemyCount = 0;
    std::vector<Ref<SceneObject>> achievements;  // each carries an Achievement

protected:
    void Start() override;

private:
    void Add(int& counter, int count);
};
