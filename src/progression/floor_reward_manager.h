// Counts the floors climbed since the last claim, and pays coins for ten of them.
#pragma once

#include "engine/scene/component.h"

class FloorRewardManager : public Component {
public:
    static constexpr int kRewardCoins = 200;

    static inline Ref<FloorRewardManager> instace;

    // One more floor, saved at once.
    void AddFloorReward();
    int GetFloorReward();
    int GetFloorRewardGoal();
    // The claim. Floors beyond the goal are not carried over.
    void ClearFloorReward();

    void LoadMessage();
    void SaveMessage();

protected:
    void Start() override;

private:
    static constexpr int floorRewardGoal = 10;

    void ResetResultPanels();

    int floorReward = 0;
};
