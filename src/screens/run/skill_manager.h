// The run's four skill buttons: a tap uses one of the first two skills, a long press explains any of them.
#pragma once

#include "engine/scene/component.h"

class SkillManager : public Component {
public:
    static constexpr int kSkillCount = 4;

    // A press on the button begins.
    void ShowSKill1Message() { start1 = true; }
    void ShowSKill2Message() { start2 = true; }
    void ShowSKill3Message() { start3 = true; }
    void ShowSKill4Message() { start4 = true; }
    // The button is clicked.
    void UseSkill1();
    void UseSkill2();
    void UseSkill3() { EndPress(); }
    void UseSkill4() { EndPress(); }
    // Also for a press that slides off its button, which is no click.
    void EndPress();

    bool start1 = false, start2 = false, start3 = false, start4 = false;  // which button is held
    float timeLimit = 0.9f;
    float time = 0;

private:
    void Update() override;
};
