/*
 * Empties this bus in one go and rejects registrations that name no method.
 */
#include "framework/events/notice_tool.h"

#include "engine/base/failure.h"
#include "engine/base/log.h"

namespace RVFramework {
namespace {

[[noreturn]] void ThrowNotImplemented() {
    throw Failure("The method or operation is not implemented.");
}

}  // namespace

void NoticeTool::UnRegisterAll() {
    Log::Info("全部删除注册");
    Handlers().Clear();
}

void NoticeTool::RegisterNotice(NoticeEnum, SceneObject&) {
    ThrowNotImplemented();
}

// std::any accepts arguments of unrelated types, so such a call compiles and fails only when it
// runs.
void NoticeTool::RegisterNotice(const std::any&, const std::any&) {
    ThrowNotImplemented();
}

void NoticeTool::UnRegisterNotice(const std::any&, const std::any&) {
    ThrowNotImplemented();
}

}  // namespace RVFramework
