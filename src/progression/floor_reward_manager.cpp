/*
 * Keeps a saved count of floors and turns a full count into coins. AddFloorReward raises the
 * count, the getters reload it before they answer, and ClearFloorReward pays, zeroes and saves it,
 * then brings the result panels back to their empty state.
 */
#include "progression/floor_reward_manager.h"

#include "board/game_manager.h"
#include "board/user_value.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/language/local_module.h"
#include "framework/language/tr.h"
#include "framework/tools/my_tool.h"
#include "screens/ui_manager.h"

using RVGame::LocalModule;

namespace {

constexpr const char* kCountKey = "floorReward";

}  // namespace

void FloorRewardManager::Start() {
    instace = this;
    LoadMessage();
}

void FloorRewardManager::AddFloorReward() {
    floorReward = SaturatingAdd(floorReward, 1);
    SaveMessage();
}

int FloorRewardManager::GetFloorReward() {
    LoadMessage();
    return floorReward;
}

int FloorRewardManager::GetFloorRewardGoal() {
    LoadMessage();
    return floorRewardGoal;
}

void FloorRewardManager::ClearFloorReward() {
    // Tests the count in memory without reloading. With 9 floors nothing happens; with 12 the
    // player gets 200 coins and the count drops to 0.
    if (floorReward < floorRewardGoal) return;
    GameManager::instance->AddMoneyInGame(kRewardCoins);
    // Once this is zero, a second claim stops at the check above.
    floorReward = 0;
    SaveMessage();

    MyTool::ShowMessage(Format(LocalModule::Local("获得金币"), kRewardCoins));
    ResetResultPanels();
}

void FloorRewardManager::ResetResultPanels() {
    UIManager& ui = *UIManager::instance;
    // The 0 can be fixed text because the panels are reset only after a claim.
    const std::string line = Format("{0}0/{1}", LocalModule::Local("楼层奖励"), floorRewardGoal);
    ui.gameoverFloorText->SetText(line);
    ui.gameWinFloorText->SetText(line);
    ui.gameoverFloorSlider->SetValue(0);
    ui.gameWinFloorSlider->SetValue(0);
    for (const auto& button : ui.floorRewardButton) {
        button->Hide();
    }
    for (const auto& sign : ui.levelRewardSign) {
        sign->Hide();
    }
}

void FloorRewardManager::LoadMessage() {
    floorReward = UserValue(kCountKey).LoadOrCreate(0);
}

void FloorRewardManager::SaveMessage() {
    UserValue(kCountKey).Save(floorReward);
}
