/*
 * Sets up the camera and the bare objects that layouts hang from, and keeps world units and screen
 * pixels in step. PixelSpace scales its children by kPixel, and Canvas is such a space with a
 * layer, the reference size and a scaler. Group and Screen create the empty boxes inside, placed
 * or stretched.
 */
#include "content/kit/stage.h"

#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"

namespace kit {

Camera& MainCamera(SceneObject& parent) {
    auto& camera = parent.AddChild("Main Camera").Add<Camera>();
    camera.Object().localPosition = kCameraPosition;
    // Half the height of the view: 2 * 2.79 = 5.58 world units show 960 pixels, the same ratio
    // that kPixel is derived from.
    camera.orthographicSize = kCameraSize;
    // A taller screen sees more sky and ground, never less of the board.
    camera.minimumWidth = kReferenceScreen.x * kPixel;
    return camera;
}

SceneObject& Canvas(SceneObject& parent, int layer) {
    SceneObject& canvas = PixelSpace(parent);
    canvas.name = "Canvas";
    canvas.layer = layer;
    canvas.size = kReferenceScreen;
    canvas.Add<CanvasScaler>(kReferenceScreen);
    return canvas;
}

SceneObject& PixelSpace(SceneObject& parent) {
    SceneObject& space = parent.AddChild("Pixels");
    space.localScale = {kPixel, kPixel, 1};
    return space;
}

SceneObject& Group(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& group = parent.AddChild(std::move(name));
    group.Anchor(place.anchor);
    group.localPosition = {place.at, 0};
    group.size = place.size;
    return group;
}

SceneObject& Screen(SceneObject& parent, std::string name) {
    SceneObject& screen = parent.AddChild(std::move(name));
    screen.Stretch();
    return screen;
}

SceneObject& Screen(SceneObject& parent, std::string name, int layer) {
    SceneObject& screen = Screen(parent, std::move(name));
    screen.layer = layer;
    return screen;
}

SceneObject& Hidden(SceneObject& object) {
    // Hiding comes last when a layout is built in one go, since the reference handed on stays good
    // for filling the object in.
    object.Hide();
    return object;
}

}  // namespace kit
