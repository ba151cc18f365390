// One stage on the map: whether it is locked, open or cleared, its chest, and the best progress of a lost
// run.
#pragma once

#include "engine/scene/component.h"

class Slider;
class Text;

class LevelButton : public Component {
public:
    // Both are stored as these numbers.
    enum State { Locked, Unlocked, Cleared };
    enum BoxState { NoBox, Waiting, Collected };

    void LoadMessage();
    void SaveMessage();
    // Makes this the stage to play, unless it is locked.
    void ChooseLevel();
    void LevelClear();
    void UnLock();
    // The stored progress only rises.
    void SetSliderValue(float value);
    void GetReward();
    void CheckBox();

    int level = 0;
    int state = Locked;
    int boxState = NoBox;
    float levelSliderValue = 0;

    Ref<Text> levelText;
    Ref<Slider> levelSlider;
    Ref<SceneObject> box;
    Ref<SceneObject> notUnlocked;
    Ref<SceneObject> unlocked;
    Ref<SceneObject> clear;

protected:
    void Start() override;

private:
    void SaveFirstState();
    void ShowState();
    void ScrollMapHere();
    void RefreshEndlessLock();
};
