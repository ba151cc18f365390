// The base of every popup frame. Frames are opened and closed through the framework's bus, which the
// RVFrameManager listens to.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/events/notice_args.h"
#include "tables/frame_data.h"

class Animator;
class Button;
class Text;

enum class FrameAniType { In, Out, Custom };

class RVFrame : public Component {
public:
    static void ShowFrame(FrameEnum kind, const NoticeArgs& objects = {});
    // Closes every open frame of that kind.
    static void HideFrame(FrameEnum kind);
    static void HideAllFrame();
    static void ShowTips(const std::string& /*title*/, const std::string& /*text*/) {}

    // `objects` holds the frame's kind and then its own arguments. Both come after OnEnable.
    void PreInit(const NoticeArgs& objects);
    virtual void Init(const NoticeArgs& objects);
    // A frame cannot be set up without its arguments: this throws.
    void Init();

    // Plays the clip stored at that resource path, and tells how many seconds it lasts.
    float AnimationPlay(const std::string& pathfile, FrameAniType animtype);
    void Callback(int inttype) { OnAfterAnimation(static_cast<FrameAniType>(inttype)); }
    virtual void OnAfterAnimation(FrameAniType) {}

    Ref<Text> titleText;
    Ref<Animator> anim;
    FrameEnum frameEnum = FrameEnum::None;

protected:
    void Close() { HideFrame(frameEnum); }
    void CloseOnClick(Button& button);
};
