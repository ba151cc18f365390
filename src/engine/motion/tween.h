// Values that glide to a target and end exactly on it. A tween dies with its target, goes on while that
// is hidden, and replaces a running tween of the same property.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/geometry.h"
#include "engine/motion/ease.h"
#include "engine/scene/ref.h"

class SceneObject;
struct RunningTween;

class Tween {
public:
    enum class Property { Position, Scale, Opacity, CrossFade, Typing };

    Tween() = default;

    static Tween Move(SceneObject& object, Vec3 to, float seconds);
    static Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
    static Tween Scale(SceneObject& object, Vec3 to, float seconds);
    static Tween Fade(SceneObject& object, float toOpacity, float seconds);
    // `apply` gets the share of the way covered, and exactly 1 at the end.
    static Tween Run(Referable& target, Property property, float seconds, std::function<void(float)> apply);

    static void Kill(Referable& target, Property property);

    Tween& SetEase(Ease ease);  // OutQuad unless set
    Tween& InRealTime();
    // Stops where it is.
    void Kill();
    bool IsRunning() const;

private:
    std::weak_ptr<RunningTween> tween;
};

// One step of every running tween.
void AdvanceTweens();
