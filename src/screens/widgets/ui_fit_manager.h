// Frames the camera for the one phone screen that needs more room.
#pragma once

#include "engine/scene/component.h"

class Camera;

class UIFitManager : public Component {
public:
    Ref<Camera> mainCamera;

protected:
    void Awake() override;
};
