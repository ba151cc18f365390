// The framework's event bus; mostly it opens and closes popup frames.
#pragma once

#include "framework/events/event_bus.h"

class SceneObject;

enum class NoticeEnum {
    FRAME_ADD,  // frame kind, then values for the frame
    FRAME_DEL,  // frame kind
    FRAME_DEL_ALL,
    CHECKPOPUPEVENT,
    HANDLE_CONTROL,        // bool: whether the stick is held
    FLAG,                  // Ref<SceneObject>: what the camera follows
    FRAME_DEL_ALL_Except,  // frame kind
    ACTICERELICS,
    UPDATESTOREUI,
    UPDATEMUSICSTATE,
};

namespace RVFramework {

class NoticeTool : public EventBus<NoticeTool> {
public:
    // Equal numbers of different enumerations are different events.
    template <class Id>
    static constexpr bool kCarries = std::is_enum_v<Id>;

    static void UnRegisterAll();

    using EventBus::RegisterNotice;
    using EventBus::UnRegisterNotice;

    // Forms that name no method cannot be served: they throw.
    static void RegisterNotice(NoticeEnum aDVENTUREBEGIN, SceneObject& adventureBegin);
    static void RegisterNotice(const std::any& updateMoneyText, const std::any& checkButtonState);
    static void UnRegisterNotice(const std::any& updateMoneyText, const std::any& updateMailBoxUI);
};

}  // namespace RVFramework
