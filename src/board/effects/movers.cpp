/*
 * These effects either move a little on each update or set their own end when they start.
 */
#include "board/effects/movers.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

void Arrow::Start() {
    Object().DestroyAfter(3);
}

void Arrow::Update() {
    // Turns dir by the object's rotation and scales it to this update's distance: speed 7 over
    // 0.02 s gives 0.14.
    const Vec2 step = Affine::From(Vec2(0), Object().rotation, Vec2(speed * Time::Delta())).Apply(Vec2(dir));
    Object().localPosition += Vec3(step, 0);
}

void EnemyIcon::Update() {
    constexpr float kLargest = 1.2f;
    Vec3& scale = Object().localScale;
    if (scale.x > kLargest) addPos = -addPos;
    if (scale.x < 1) {
        // The first dip below 1 starts a second beat, and the next one leads to the rest.
        if (timer == 1) {
            Rest();
        } else {
            ++timer;
            addPos = -addPos;
        }
    }
    scale += addPos;
}

void EnemyIcon::Rest() {
    constexpr float kRestSeconds = 0.5f;
    timer = 0;
    addPos = Vec3(0);
    time += Time::Delta();
    if (time <= kRestSeconds) return;
    addPos = kBeatStep;
    time = 0;
}

void DisappearEffect::Start() {
    Object().DestroyAfter(0.3f);
}

void FireEffect::Awake() {
    Object().DestroyAfter(1);
}
