// The two events of the animation that carries the hero out of a stage that is won.
#pragma once

#include "engine/scene/component.h"

class GameWinTransfer : public Component {
public:
    void SetMusic_Transfer();
    void GameWinAnimEvent();
};
