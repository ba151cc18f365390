// The endless mode's button, which stays locked until stage 20 is cleared.
#pragma once

#include "engine/scene/component.h"

class Level99Button : public Component {
public:
    static constexpr int kUnlockingStage = 20;

    void LoadMessage();

    bool unlock = false;
    Ref<SceneObject> lockPanel;
};
