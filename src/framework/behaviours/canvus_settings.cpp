/*
 * Compares height divided by width for the screen and the scaler's reference resolution, and picks
 * the match value from that. With a reference of 1080 by 1920 (1.78), a screen of 1080 by 2400
 * (2.22) gets 1, and one of 1536 by 2048 (1.33) gets 0.5.
 */
#include "framework/behaviours/canvus_settings.h"

#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

void RVFramework::RVCanvusSettings::Awake() {
    constexpr float kFollowHeight = 1;
    constexpr float kFollowBoth = 0.5f;

    auto& scaler = Object().Get<CanvasScaler>();
    const Vec2 reference = scaler.referenceResolution;
    const Vec2 screen = CurrentPorts().device.ScreenSize();
    const bool tallerThanReference = reference.y / reference.x < screen.y / screen.x;
    scaler.matchWidthOrHeight = tallerThanReference ? kFollowHeight : kFollowBoth;
}
