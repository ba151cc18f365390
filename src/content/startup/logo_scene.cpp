/*
 * Builds the logo scene: a camera, a dark canvas with the title backdrop, and an emblem that fades
 * in and out. The manager on the root receives the logo's timings and a hidden data loader, and
 * the template carries the build function under the scene's name.
 */
#include "content/kit/widgets.h"
#include "content/startup/startup.h"
#include "screens/startup/first_scene.h"

namespace {

void Build(SceneObject& root) {
    kit::MainCamera(root);
    SceneObject& canvas = kit::Canvas(root, layer::kInterface);
    kit::Shade(canvas).color = kit::kInk;

    kit::UpcomingBackdrop(canvas, "scenery/title");

    SceneObject& logo = kit::Screen(canvas, "Logo");
    kit::Picture(logo, "logo/emblem", {.size = Vec2(256)});

    auto& manager = root.Add<RVLogoManager>();
    manager.logos = {{.animation = logo.Add<RVFade>(), .fadein = 0.3f, .dur = 0.6f, .fadeout = 0.25f}};
    manager.dataLoader = kit::Hidden(root.AddChild("dataLoader").Add<DataLoader>()).Object();
}

}  // namespace

Template LogoSceneTemplate() {
    return {"logo", Build};
}
