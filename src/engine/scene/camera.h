// An orthographic camera that looks at its object's position.
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

// Between counting pixels from the top of the screen and from its bottom, either way.
Vec2 FlipY(Vec2 pixel);

class Camera : public Component {
public:
    // The camera enabled last; the scene is drawn through it.
    static inline Ref<Camera> main;

    float orthographicSize = 5;  // half the height in view, in world units
    float minimumWidth = 0;      // a screen too narrow for this much of the world sees more height

    Vec2 ViewSize() const;
    // To pixels, y downwards from the top left corner, as the renderer and the window count.
    Affine WorldToPixels() const;
    // To pixels from the bottom left corner, as Input counts; z is the distance from the camera.
    Vec3 WorldToScreenPoint(Vec3 position) const;
    Vec2 ScreenToWorldPoint(Vec2 point) const;

protected:
    void OnEnable() override { main = this; }
};
