// Makes its object pulse slowly around the scale 0.65.
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

class Icon : public Component {
public:
    Vec3 addPos{0};  // added to the scale in each step

protected:
    void Start() override;

private:
    void Update() override;
};
