// A ranged enemy's shot on its way to the hero. It is only seen: the damage was dealt when it was fired.
#pragma once

#include "creatures/hero/hero_card.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

class Bullet : public Component {
protected:
    void Start() override { StartSequence(BulletAnim()); }

private:
    static constexpr float kFlightSeconds = 0.5f;

    Sequence BulletAnim() {
        if (HeroCard::instance) Tween::Move(Object(), HeroCard::instance->Position(), kFlightSeconds);
        co_await Seconds(kFlightSeconds);
        if (HeroCard::instance) HeroCard::instance->BeHitAnimStart();
        Object().Destroy();
    }
};
