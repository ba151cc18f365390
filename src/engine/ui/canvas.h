// Lays its object over the main camera's view, so that the interface below it is measured in pixels of
// a reference screen and still has positions in the world.
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

class CanvasScaler : public Component {
public:
    explicit CanvasScaler(Vec2 referenceResolution) : referenceResolution(referenceResolution) {}

    Vec2 referenceResolution;
    float matchWidthOrHeight = 0;  // 0 keeps the reference width, 1 its height

protected:
    void OnEnable() override { Fit(); }
    void Start() override { Fit(); }

private:
    void LateUpdate() override { Fit(); }
    void Fit();
};
