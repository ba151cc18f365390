/*
 * Centres the object on the camera and picks size and scale so that their product is the view; the
 * match value blends both ratios as exponents.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"

void CanvasScaler::Fit() {
    if (!Camera::main) return;
    const Vec2 view = Camera::main->ViewSize();
    const Vec2 ratio = view / referenceResolution;
    const float scale = std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
    Object().SetPosition(Vec2(Camera::main->Object().Position()));
    Object().localScale = {scale, scale, 1};
    Object().size = view / scale;
}
