// The coins that a thief draws to itself; they are gone soon after they arrive.
#pragma once

#include "engine/scene/scene_object.h"

class StealMoney : public Component {
protected:
    void Start() override { Object().DestroyAfter(kLifeSeconds); }

private:
    static constexpr float kLifeSeconds = 0.35f;
};
