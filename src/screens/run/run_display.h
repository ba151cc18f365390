// Keeps the parts of the run's display up to date that merely follow the state of the run.
#pragma once

#include "engine/scene/component.h"

class RunDisplay : public Component {
public:
    // Offered only while there is a run to pause. The tutorial cannot be left or restarted.
    Ref<SceneObject> pauseButton;
    // Lies over the fourth skill until the hero has bought it.
    Ref<SceneObject> fourthSkillLock;

private:
    void LateUpdate() override;
};
