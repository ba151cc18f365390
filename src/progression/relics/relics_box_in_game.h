// A worn relic during a run. Holding it down tells what it does.
#pragma once

#include "engine/scene/component.h"

class RelicsBox;

class RelicsBoxInGame : public Component {
public:
    void StartRelicsMessage() { start1 = true; }
    void StopRelicsMessage();

    Ref<RelicsBox> relicsBox;
    int relicsNum = 0;
    bool start1 = false;  // a press is being timed
    float timeLimit = 0.9f;
    float time = 0;

private:
    void Update() override;
};
