// Lets the main camera, whose object it belongs on, glide after a target and zoom in on it.
#pragma once

#include "engine/scene/camera.h"
#include "framework/events/notice_tool.h"

namespace RVFramework {

class FollowTarget : public Component {
public:
    Ref<Camera> tarcamera;

    // Follows `pt`, zoomed in, with the component that was created last.
    static void GlobalSetTarget(const Ref<SceneObject>& pt);
    // Puts the camera back as it was.
    static void CancelFollow();

    // Begins to follow the target that is set already, whatever the argument.
    void SetTarget(const Ref<SceneObject>& pt);
    // Jumps to the target at once.
    void UpdateToTarget(int dir);
    // A target announced on the bus is followed without zooming.
    void OnHander(NoticeEnum noticeId, const NoticeArgs& objects);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LateUpdate() override;
};

}  // namespace RVFramework
