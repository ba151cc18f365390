// Small behaviours that move an effect or end it.
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

// Flies to its own left, whichever way it is turned.
class Arrow : public Component {
public:
    Vec3 dir{-1, 0, 0};
    float speed = 7;

protected:
    void Start() override;

private:
    void Update() override;
};

// Beats twice like a heart, then rests.
class EnemyIcon : public Component {
public:
    static constexpr Vec3 kBeatStep{0.03f, 0.03f, 0};

    Vec3 addPos = kBeatStep;
    float time = 0;
    int timer = 0;

private:
    void Update() override;
    void Rest();
};

// Gone 0.3 s after it starts.
class DisappearEffect : public Component {
protected:
    void Start() override;
};

// Gone 1 s after it is made.
class FireEffect : public Component {
protected:
    void Awake() override;
};
