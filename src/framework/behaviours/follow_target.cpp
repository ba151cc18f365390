/*
 * Moves the camera in LateUpdate towards a target kept in one shared Follow record. Start notes
 * the normal zoom, SetTarget zooms in from it, and CancelFollow restores it along with the saved
 * position. A target can come from GlobalSetTarget or from a FLAG notice. GlobalSetTarget and
 * CancelFollow need a component that has been through Awake, as they work through `self`.
 */
#include "framework/behaviours/follow_target.h"

#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/scene/scene_object.h"

namespace RVFramework {
namespace {

constexpr int kFrameRate = 60;
constexpr float kZoom = 1.5f;
constexpr float kCameraDepth = -10;
constexpr float kShareOfWayPerFrame = 0.15f;

// One follow serves the whole game.
struct Follow {
    Ref<SceneObject> playerTransform;
    Ref<FollowTarget> self;
    Vec3 offset{0};
    float cameraOrthographicSize = 0;
    Vec3 cameraPos{0};
    bool set = false;  // begun by SetTarget, so there is a zoom to undo

    // The fixed depth keeps the camera in front of the scene, whatever the target's own z.
    Vec3 Goal() const { return {Vec2(playerTransform->Position() + offset), kCameraDepth}; }
};

Follow& CurrentFollow() {
    return WorldLocal<Follow>();
}

}  // namespace

void FollowTarget::Awake() {
    CurrentFollow().self = this;
    CurrentPorts().device.SetFrameRate(kFrameRate);
    CurrentPorts().device.SetVerticalSync(false);
}

void FollowTarget::Start() {
    CurrentFollow().cameraOrthographicSize = Camera::main->orthographicSize;
    CurrentFollow().cameraPos = Camera::main->Object().Position();
}

void FollowTarget::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::FLAG, this, &FollowTarget::OnHander);
}

void FollowTarget::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::FLAG, this, &FollowTarget::OnHander);
}

void FollowTarget::OnHander(NoticeEnum, const NoticeArgs& objects) {
    CurrentFollow().playerTransform = objects.Get<Ref<SceneObject>>(0);
}

void FollowTarget::GlobalSetTarget(const Ref<SceneObject>& pt) {
    Follow& follow = CurrentFollow();
    follow.playerTransform = pt;
    follow.self->SetTarget(pt);
}

void FollowTarget::SetTarget(const Ref<SceneObject>&) {
    Follow& follow = CurrentFollow();
    if (!follow.playerTransform) return;
    follow.cameraPos = Camera::main->Object().Position();
    follow.offset = {0, 0, Object().Position().z - follow.playerTransform->Position().z};
    // Subtracts from the size noted in Start, not the current one, so repeated calls do not add
    // up: 5 becomes 3.5 and stays there.
    Camera::main->orthographicSize = follow.cameraOrthographicSize - kZoom;
    follow.set = true;
}

void FollowTarget::CancelFollow() {
    // Clears the shared target first; SetTarget then returns early and leaves the saved position
    // intact for the lines below.
    GlobalSetTarget(nullptr);
    Follow& follow = CurrentFollow();
    Camera::main->orthographicSize = follow.cameraOrthographicSize;
    Camera::main->Object().SetPosition(follow.cameraPos);
    follow.set = false;
}

void FollowTarget::UpdateToTarget(int) {
    if (CurrentFollow().playerTransform) Object().SetPosition(CurrentFollow().Goal());
}

void FollowTarget::LateUpdate() {
    const Follow& follow = CurrentFollow();
    if (follow.playerTransform) {
        // From 10 units away, 8.5 remain after one frame and 7.225 after two. The share is per
        // frame, so the glide's speed depends on the frame rate.
        Object().SetPosition(Lerp(Object().Position(), follow.Goal(), kShareOfWayPerFrame));
    } else if (follow.set) {
        // Reached when the target is gone without a cancel. `set` is cleared there, so this runs
        // once.
        CancelFollow();
    }
}

}  // namespace RVFramework
