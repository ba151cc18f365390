/*
 * Converts between world units and pixels through one transform, which ScreenToWorldPoint inverts.
 */
#include "engine/scene/camera.h"

#include <algorithm>

#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/scene/scene_object.h"

Vec2 FlipY(Vec2 pixel) {
    return {pixel.x, CurrentPorts().device.ScreenSize().y - pixel.y};
}

Vec2 Camera::ViewSize() const {
    const Vec2 screen = CurrentPorts().device.ScreenSize();
    const float aspect = screen.x / screen.y;
    // On a 1080 by 2400 screen the aspect is 0.45, so a minimum width of 9 needs a height of 20,
    // which beats the 10 from a size of 5.
    const float height = std::max(2 * orthographicSize, minimumWidth / aspect);
    return {height * aspect, height};
}

Affine Camera::WorldToPixels() const {
    const Vec2 screen = CurrentPorts().device.ScreenSize();
    const Vec2 scale = Vec2(1, -1) * (screen.y / ViewSize().y);
    // The offset puts the camera's own position at the middle of the screen.
    return Affine::From(screen / 2.f - Vec2(Object().Position()) * scale, 0, scale);
}

Vec3 Camera::WorldToScreenPoint(Vec3 position) const {
    return {FlipY(WorldToPixels().Apply(Vec2(position))), position.z - Object().Position().z};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 point) const {
    return WorldToPixels().Inverse().Apply(FlipY(point));
}
