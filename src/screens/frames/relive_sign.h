// The sign that announces the hero's revival and then hides itself.
#pragma once

#include "engine/scene/component.h"

class ReliveSign : public Component {
protected:
    void OnEnable() override { StartSequence(ReliveSignAnim()); }

private:
    Sequence ReliveSignAnim();
};
