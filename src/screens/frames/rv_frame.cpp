/*
 * Gives each popup its common parts and its way to the bus. The static calls only broadcast a
 * request; the frame's own Close does the same with the kind that PreInit stored, so PreInit must
 * run before a frame can close itself or play a clip.
 */
#include "screens/frames/rv_frame.h"

#include <filesystem>

#include "engine/base/failure.h"
#include "engine/motion/animator.h"
#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/events/notice_tool.h"
#include "framework/tools/cache_module.h"
#include "framework/tools/obj_tools.h"

using RVFramework::NoticeTool;

namespace {

constexpr float kBackdropScreens = 3;

}  // namespace

void RVFrame::ShowFrame(FrameEnum kind, const NoticeArgs& objects) {
    NoticeTool::Broadcast(NoticeEnum::FRAME_ADD, objects.Prepended(kind));
}

void RVFrame::HideFrame(FrameEnum kind) {
    NoticeTool::Broadcast(NoticeEnum::FRAME_DEL, {kind});
}

void RVFrame::HideAllFrame() {
    NoticeTool::Broadcast(NoticeEnum::FRAME_DEL_ALL);
}

void RVFrame::PreInit(const NoticeArgs& objects) {
    anim = Object().Find<Animator>();
    if (!anim) anim = Object().Add<Animator>();
    frameEnum = objects.Get<FrameEnum>(0);
}

void RVFrame::Init(const NoticeArgs&) {
    // Both children are optional, and a frame without them keeps no title text or gets no backdrop
    // resized.
    if (SceneObject* title = RVFramework::ObjTools::FindChild(Object(), "Title")) {
        titleText = title->Find<Text>();
    }
    if (SceneObject* backdrop = RVFramework::ObjTools::FindChild(Object(), "BlackBase")) {
        // On a screen of 1000 by 2000 the backdrop becomes 3000 by 6000.
        backdrop->size = CurrentPorts().device.ScreenSize() * kBackdropScreens;
    }
}

void RVFrame::Init() {
    throw Failure("not implemented");
}

// Returns 0 when there is no path or no stored clip, so a caller that waits for the length does
// not wait for a missing animation.
float RVFrame::AnimationPlay(const std::string& pathfile, FrameAniType animtype) {
    if (!anim || pathfile.empty()) return 0;
    // The clip's state is named after the file without folder or extension, so "a/Open.anim" gives
    // "Open". Clips that share this name on one animator count as the same clip.
    const std::string name = std::filesystem::path(pathfile).stem();
    if (!anim->FindClip(name)) {
        const auto stored = RVFramework::CacheModule::Instance().Load<AnimationClip>(pathfile);
        if (!stored) return 0;
        anim->AddState(name, *stored);
    }
    AnimationClip& clip = *anim->FindClip(name);
    const float length = clip.length;
    clip.events.push_back({length, Bind(*this, &RVFrame::Callback, static_cast<int>(animtype))});
    anim->Play(name);
    return length;
}

void RVFrame::CloseOnClick(Button& button) {
    button.onClick.Set(Bind(*this, &RVFrame::Close));
}
