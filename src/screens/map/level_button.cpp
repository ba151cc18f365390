/*
 * Keeps a stage's state, chest and progress in three saved values and shows them on its button. A
 * change is made in the fields, written by SaveMessage and read back by LoadMessage, which also
 * redraws the button; a field that is changed but not saved is lost at the next load. Choosing a
 * stage passes its number and floor goal to the GameManager and scrolls the map to it.
 */
#include "screens/map/level_button.h"

#include <array>
#include <optional>

#include "board/game_manager.h"
#include "board/music_manager.h"
#include "board/user_value.h"
#include "engine/ports/saves.h"
#include "engine/scene/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/accounts/id_manager.h"
#include "framework/language/tr.h"
#include "screens/map/level99_button.h"
#include "screens/map/map.h"
#include "screens/rewards/get_money_in_main_ui.h"
#include "screens/ui_manager.h"

namespace {

constexpr Tr kStageLabel{"等级 {0}", "等級 {0}", "LV {0}"};

constexpr int kTutorialFloors = 999999;
constexpr int kBossStageFloors = 3;
// Of the three stages before each boss.
constexpr std::array kFloorsBeforeBoss{3, 5, 5, 8, 8, 10, 10, 12, 12, 15};

constexpr int kStagesPerChestStep = 5;
constexpr int kCoinsPerChestStep = 100;

// Gives the number of floors to climb, or nothing for a number that is no stage; ChooseLevel then
// keeps the goal it had.
std::optional<int> FloorsOf(int stage) {
    if (stage == GameManager::kTutorialLevel) return kTutorialFloors;
    if (stage == GameManager::kEndlessLevel) return GameManager::kEndlessGoal;
    if (stage < 0 || stage > GameManager::kLastLevel) return {};
    const bool hasBoss = stage % GameManager::kStagesPerBoss == 0;
    // With three stages before each boss, stages 1 to 3 divide to 0 and get 3 floors, while 5 to 7
    // divide to 1 and get 5. A boss stage never reads the table.
    return hasBoss ? kBossStageFloors : kFloorsBeforeBoss[stage / GameManager::kStagesPerBoss];
}

UserValue SavedState(int stage) {
    return {"Level", stage};
}

UserValue SavedBox(int stage) {
    return UserValue("Level+", std::to_string(stage) + "Box");
}

std::string ProgressKey(int stage) {
    return UserKey("Level", std::to_string(stage) + "SliderValue");
}

}  // namespace

// Loading comes first because ChooseLevel depends on the state. Each open stage chooses itself
// here, so a later one replaces an earlier one.
void LevelButton::Start() {
    LoadMessage();
    ChooseLevel();
}

void LevelButton::LoadMessage() {
    // Written only when the save has no state for this stage, so existing progress is not reset.
    if (!SavedState(level).Exists()) SaveFirstState();
    if (IDManager::instance->IsHighLevel(GameManager::instance->uid)) {
        state = Cleared;
        boxState = Collected;
        levelSliderValue = 1;
        // Saved before the values are read back below, or the old ones would replace them.
        SaveMessage();
        RefreshEndlessLock();
    }
    state = SavedState(level).Load();
    boxState = SavedBox(level).Load();
    levelSliderValue = GuardedPrefs().GetFloat(ProgressKey(level));

    levelSlider->SetValue(levelSliderValue);
    levelText->SetText(kStageLabel.Format(level));
    ShowState();
}

void LevelButton::SaveFirstState() {
    state = Locked;
    // Stage 1 and the endless mode start open, as no earlier stage unlocks them here; the endless
    // mode has its own lock in Level99Button.
    if (level == 1 || level == GameManager::kEndlessLevel) {
        state = Unlocked;
        boxState = NoBox;
        levelSliderValue = 0;
    }
    SaveMessage();
}

void LevelButton::SaveMessage() {
    SavedState(level).Save(state);
    SavedBox(level).Save(boxState);
    GuardedPrefs().SetFloat(ProgressKey(level), levelSliderValue);
}

void LevelButton::ShowState() {
    // A stored number outside the enum leaves the pictures as they are.
    if (state < Locked || state > Cleared) return;
    notUnlocked->SetActive(state == Locked);
    unlocked->SetActive(state == Unlocked);
    clear->SetActive(state == Cleared);
    if (state == Cleared) CheckBox();
}

void LevelButton::CheckBox() {
    box->SetActive(boxState == Waiting);
}

void LevelButton::ChooseLevel() {
    // The state must be loaded by now, since a locked stage leaves the previous choice in place.
    if (state == Locked) return;
    MusicManager::PlayEffectSound(MusicManager::a_ChooseLevel);
    GameManager& game = *GameManager::instance;
    game.level = level;
    game.goal = FloorsOf(level).value_or(game.goal);
    UIManager::instance->chooseSign->SetPosition(Object().Position());
    ScrollMapHere();
}

void LevelButton::ScrollMapHere() {
    SceneObject& map = *UIManager::instance->map;
    const float aboveCamera = Object().Position().y - Camera::main->Object().Position().y;
    // The map moves against the button's offset: if the button is 3 above the camera and the map
    // is at -10, the map goes to -13 and the button comes level with the camera. Map holds the
    // result within its range.
    map.Get<Map>().MoveTo({0, map.Position().y - aboveCamera, map.Position().z});
}

void LevelButton::LevelClear() {
    // Only the first clear puts out a chest. Winning a cleared stage again keeps boxState, so a
    // collected chest does not come back.
    if (state == Unlocked) boxState = Waiting;
    state = Cleared;
    SaveMessage();
    LoadMessage();
    RefreshEndlessLock();
}

void LevelButton::RefreshEndlessLock() {
    // Only the stage that opens the endless mode has to pass the news on, and only after it has
    // saved.
    if (level != Level99Button::kUnlockingStage) return;
    UIManager::instance->level99Button->Object().Get<Level99Button>().LoadMessage();
}

void LevelButton::UnLock() {
    if (state != Locked) return;
    state = Unlocked;
    SaveMessage();
    LoadMessage();
}

void LevelButton::SetSliderValue(float value) {
    // Compared with what the slider shows, which is the value last loaded; a lower result is
    // dropped.
    if (value < levelSlider->Value()) return;
    levelSliderValue = value;
    SaveMessage();
    LoadMessage();
}

void LevelButton::GetReward() {
    // Rounds up, so stages 1 to 5 pay 100 coins and stage 6 gives (6 + 4) / 5 = 2 steps, or 200.
    const int steps = (level + kStagesPerChestStep - 1) / kStagesPerChestStep;
    GetMoneyInMainUI::instance->GetMoney(steps * kCoinsPerChestStep);
    // GetMoney has already saved the coins as owed when the chest is marked as collected.
    boxState = Collected;
    SaveMessage();
    LoadMessage();
}
