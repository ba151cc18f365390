/*
 * Answers the bus's requests to open and close frames, and keeps the open ones by kind. Opening
 * looks up the frame's table row, makes its template inside the row's layer, lists the frame, sets
 * it up and plays its start animation. Closing takes the whole kind off the list first and
 * destroys the objects later. Requests are heard only while this component is enabled.
 */
#include "screens/frames/rv_frame_manager.h"

#include <algorithm>

#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "framework/events/notice_tool.h"
#include "framework/tools/obj_tools.h"
#include "framework/tools/time_tools.h"

using RVFramework::NoticeTool;

namespace {

constexpr std::string_view kLayerPrefix = "layer";

// A kind without a table row throws here, before anything has been made.
const FrameData& RowOf(FrameEnum kind) {
    const FrameData* row = FrameData::GetData(kind);
    if (!row) throw Failure("there is no frame of the kind " + EnumName(kind));
    return *row;
}

}  // namespace

void RVFrameManager::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::FRAME_ADD, this, &RVFrameManager::add_frame);
    NoticeTool::RegisterNotice(NoticeEnum::FRAME_DEL, this, &RVFrameManager::del_frame);
    NoticeTool::RegisterNotice(NoticeEnum::FRAME_DEL_ALL, this, &RVFrameManager::delall_frame);
    NoticeTool::RegisterNotice(NoticeEnum::FRAME_DEL_ALL_Except, this, &RVFrameManager::delall_frame_except);
}

void RVFrameManager::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::FRAME_ADD, this, &RVFrameManager::add_frame);
    NoticeTool::UnRegisterNotice(NoticeEnum::FRAME_DEL, this, &RVFrameManager::del_frame);
    NoticeTool::UnRegisterNotice(NoticeEnum::FRAME_DEL_ALL, this, &RVFrameManager::delall_frame);
    NoticeTool::UnRegisterNotice(NoticeEnum::FRAME_DEL_ALL_Except, this,
                                 &RVFrameManager::delall_frame_except);
}

void RVFrameManager::add_frame(const NoticeArgs& objects) {
    if (objects.IsEmpty()) return;
    const auto kind = objects.Get<FrameEnum>(0);
    const FrameData& row = RowOf(kind);
    SceneObject* made = RVFramework::ObjTools::CreatePrefab(GetTransform(row.LayerIndex), row.PrefabPathFile);
    if (!made) return;

    auto* frame = made->Find<RVFrame>();
    if (!frame) {
        Log::Error(row.PrefabPathFile);
        made->Destroy();  // nothing could ever close it
        return;
    }
    // The frame is listed before it is set up, so HaveFrame already answers true during its Init.
    layers[kind].emplace_back(frame);
    // PreInit comes first because it finds the animator and stores the kind that the later calls
    // rely on.
    frame->PreInit(objects);
    frame->Init(objects);
    frame->AnimationPlay(row.StartAnim, FrameAniType::In);
}

void RVFrameManager::del_frame(const NoticeArgs& objects) {
    if (!objects.IsEmpty()) CloseKind(objects.Get<FrameEnum>(0));
    // Sent even when the request named no kind, so listeners are told after every request.
    NoticeTool::Broadcast(NoticeEnum::CHECKPOPUPEVENT);
}

void RVFrameManager::delall_frame() {
    CloseAllBut(FrameEnum::None);
}

void RVFrameManager::delall_frame_except(const NoticeArgs& objects) {
    CloseAllBut(objects.Get<FrameEnum>(0));
}

void RVFrameManager::CloseAllBut(FrameEnum kept) {
    // Walks a copy, because CloseKind removes entries from the map and would invalidate the
    // iterator of a loop over the map itself.
    for (const auto& [kind, frames] : std::map(layers)) {
        if (kind != kept) CloseKind(kind);
    }
    NoticeTool::Broadcast(NoticeEnum::CHECKPOPUPEVENT);
}

// The kind counts as closed at once; its frames go when their closing animation has played.
void RVFrameManager::CloseKind(FrameEnum kind) {
    // Taking the list out at once means that a frame of the same kind opened during the closing
    // animation gets a new list and is not destroyed with the old ones.
    const auto open = layers.extract(kind);
    if (!open) return;
    // Newest first, the reverse of the order in which they were opened.
    for (auto frame = open.mapped().rbegin(); frame != open.mapped().rend(); ++frame) {
        // A listed frame may be gone already, so its reference is checked before use.
        if (!*frame) continue;
        const float delay = (*frame)->AnimationPlay(RowOf(kind).EndAnim, FrameAniType::Out);
        StartSequence(Tools::DelayCallback(delay, Bind((*frame)->Object(), &SceneObject::Destroy)));
    }
}

SceneObject& RVFrameManager::GetTransform(int layerIndex) {
    // Layer 3 becomes "layer03". The leading zero makes order by name agree with order by number
    // up to 99.
    const std::string name = fmt::format("{}{:02}", kLayerPrefix, layerIndex);
    if (SceneObject* existing = Object().FindChild(name)) return *existing;
    SceneObject& made = Object().AddChild(name);
    made.Stretch();
    SortLayers();
    return made;
}

void RVFrameManager::SortLayers() {
    std::vector<SceneObject*> children = Object().Children();
    std::ranges::sort(children, {}, &SceneObject::name);
    // Each layer moves to the front in rising order, so the highest number ends up foremost;
    // children that are not layers are left behind them.
    for (SceneObject* child : children) {
        if (child->name.starts_with(kLayerPrefix)) child->MoveToFront();
    }
}
