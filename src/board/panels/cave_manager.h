// The cave's panel: two forks of three ways each, and the endings that may wait behind them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Text;

class CaveManager : public Component {
public:
    static constexpr int kForks = 2;

    void ChooseLeft() { Choose(1); }
    void ChooseMiddle() { Choose(2); }
    void ChooseRight() { Choose(3); }
    void Exit_Cave();

    static void Ending_Cure();
    static void Ending_ReturnHalftheHp();
    static void Ending_Poison();
    static void Ending_LostArms();

    // The tree of places, level by level.
    std::vector<std::string> caveEvents;
    std::vector<std::string> caveEventNow;
    int eventNum = 0;           // the place reached
    int eventRound = 0;         // choices made
    Ref<SceneObject> caveCard;  // holds the three ways
    Ref<SceneObject> ConfirmButton;
    Ref<Text> eventText;

protected:
    void Start() override;

private:
    void Choose(int way);
};
