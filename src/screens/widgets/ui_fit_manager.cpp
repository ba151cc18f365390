/*
 * Sets the camera's size on a screen of exactly 1242 by 2688; other screens leave it alone.
 */
#include "screens/widgets/ui_fit_manager.h"

#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/scene/camera.h"

void UIFitManager::Awake() {
    constexpr Vec2 kTallPhone{1242, 2688};
    constexpr float kCameraSize = 3.36f;
    if (CurrentPorts().device.ScreenSize() == kTallPhone) mainCamera->orthographicSize = kCameraSize;
}
