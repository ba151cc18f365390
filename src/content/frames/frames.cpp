/*
 * Ties each kind of popup frame to the function that builds it, and sets up the manager on its own
 * screen layer. Frames are registered as templates, so their builders run when one is opened and
 * not here.
 */
#include "content/frames/frames.h"

#include "content/home_scene.h"
#include "content/kit/stage.h"
#include "engine/scene/resources.h"
#include "screens/frames/rv_frame_manager.h"

void RegisterFrames(Resources& resources) {
    const auto add = [&resources](FrameEnum kind, void (*build)(SceneObject&)) {
        // The path comes from the frame table, so a kind added below needs a row there first.
        resources.Register(FrameData::GetData(kind)->PrefabPathFile, Template{EnumName(kind), build});
    };
    add(FrameEnum::UI_Start, BuildStartFrame);
    add(FrameEnum::UI_HeroTran, BuildHeroTranFrame);
    add(FrameEnum::UI_Message, BuildMessageFrame);
    add(FrameEnum::UI_Relive, BuildReliveFrame);
    add(FrameEnum::UI_Setting, BuildSettingFrame);
    add(FrameEnum::UI_Language, BuildLanguageFrame);
    add(FrameEnum::UI_Store, BuildStoreFrame);
}

void BuildFrameManager(const HomeScene& scene) {
    kit::Screen(scene.covers, "Frames", layer::kFrames).Add<RVFrameManager>();
}
