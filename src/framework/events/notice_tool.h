// The framework's event bus; mostly it opens and closes popup frames.
#pragma once

#include "framework/events/event_bus.h"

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
};

}  // namespace RVFramework
