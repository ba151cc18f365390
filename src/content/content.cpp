#include "content/content.h"

#include "content/frames/frames.h"
#include "content/home_scene.h"
#include "content/startup/startup.h"
#include "engine/scene/world.h"
#include "framework/language/local_module.h"
#include "framework/tools/color_tools.h"

void InstallContent(World& world) {
    // Its first use settles the language, which must be one throughout even on a first start.
    RVGame::LocalModule::Instance();

    world.resources.Register(RVFramework::ColorTools::kGrayMaterial, Material::Gray);
    world.resources.Register(RVFramework::ColorTools::kDefaultMaterial, Material::Normal);
    RegisterFrames(world.resources);

    const Template first = LogoSceneTemplate();
    world.AddScene(first);
    world.AddScene(HomeSceneTemplate());
    world.LoadScene(first.name);
}
