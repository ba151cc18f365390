// One row of the achievements page: a goal for one counter, and coins that each user may claim once.
#pragma once

#include "engine/base/guarded_int.h"
#include "engine/scene/component.h"

class Text;

class Achievement : public Component {
public:
    enum class AchType { KillCount, CoinCount, WinCount, FailCount, OpenBoxCount, BoxToEnemyCount };
    // The saved values of `state`.
    enum { kInProgress, kClaimable, kClaimed };

    // The value of the counter that the row watches.
    int Count() const;

    void SetAchievement();
    void SetText();
    // Shows the marks of the row's state.
    void State();
    void Reached();
    void GetGoal() { Reached(); }
    // The claim. Get marks the row as claimed without paying.
    void Reward();
    void Get() { Enter(kClaimed); }
    void LoadMessage();
    void SaveMessage();

    int AchNum = 0;  // part of the saved key
    AchType achType = AchType::KillCount;
    GuardedInt goal;
    GuardedInt reward;
    int state = kInProgress;

    Ref<Text> messageText;
    Ref<Text> stateText;
    Ref<Text> rewardText;
    Ref<SceneObject> white;  // shown while claimable
    Ref<SceneObject> coin;
    Ref<SceneObject> noGet;    // shown until claimed
    Ref<SceneObject> getText;  // shown once claimed

private:
    void Enter(int newState);
};

// Keeps the page's scrolled content within its range.
class AchievementUI : public Component {
public:
    static constexpr float kScrollRange = 320;

private:
    void Update() override;
};
