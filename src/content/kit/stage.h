// The camera, the canvas and the plain objects that layouts are made of. Layouts are measured in pixels
// of a screen 540 wide and 960 to 1260 high, with y upwards.
#pragma once

#include <string>

#include "content/kit/palette.h"
#include "engine/scene/scene_object.h"

class Camera;

namespace kit {

constexpr Vec2 kReferenceScreen{540, 960};
constexpr float kCameraSize = 2.79f;
constexpr Vec3 kCameraPosition{0, 0.36f, -10};
constexpr float kPixelsPerUnit = 960 / (2 * kCameraSize);
constexpr float kPixel = 1 / kPixelsPerUnit;  // in world units

// Anchors.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kRight{1, 0.5f};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomRight{1, 0};

// Where a thing's centre lies, measured from an anchor on its parent, and how large it is.
struct Place {
    Vec2 at{0};
    Vec2 size{0};
    Vec2 anchor = kCentre;
};

Camera& MainCamera(SceneObject& parent);

// A child that covers the screen and is measured in its pixels, wherever its parent stands in the world.
SceneObject& Canvas(SceneObject& parent, int layer);
// A child of an object of the world, below which things are measured in screen pixels.
SceneObject& PixelSpace(SceneObject& parent);

// Empty children: at a place, over the whole parent, and the same on a layer of its own.
SceneObject& Group(SceneObject& parent, std::string name, const Place& place);
SceneObject& Screen(SceneObject& parent, std::string name);
SceneObject& Screen(SceneObject& parent, std::string name, int layer);

// Hides the object, or the component's object, and hands it on.
SceneObject& Hidden(SceneObject& object);

template <class T>
T& Hidden(T& component) {
    component.Object().Hide();
    return component;
}

}  // namespace kit
