// The effects that play on a card itself.
#pragma once

#include "engine/scene/component.h"

// Gives cards one named call for each effect, so that they need not know whether particles or an
// animator lie behind it. The referenced objects must be set before their calls are used, since
// these dereference them unchecked.
class EffectManager : public Component {
public:
    // Particle systems.
    Ref<SceneObject> poisonEffect;
    Ref<SceneObject> cureEffect;
    Ref<SceneObject> hitNormalEffect;
    Ref<SceneObject> disappearEffect;
    Ref<SceneObject> boomHitEffect;
    Ref<SceneObject> boomEffect;
    // A rock plays this on every hit that it counts.
    Ref<SceneObject> hitWithoutArmsEffect;
    // Animators.
    Ref<SceneObject> fireEffect;
    Ref<SceneObject> frozenEffect;

    void PoisonEffect_Play() { Play(*poisonEffect); }
    void PoisonEffect_Stop() { Stop(*poisonEffect); }
    void CureEffect_Play() { Play(*cureEffect); }
    void CureEffect_Stop() { Stop(*cureEffect); }
    void HitNormalEffect_Play() { Play(*hitNormalEffect); }
    void HitNormalEffect_Stop() { Stop(*hitNormalEffect); }
    void DisappearEffect_Play() { Play(*disappearEffect); }
    void DisappearEffect_Stop() { Stop(*disappearEffect); }
    void BoomEffect_Play() { Play(*boomEffect); }
    void BoomEffect_Stop() { Stop(*boomEffect); }
    void HitWithoutArmsEffect_Play() { Play(*hitWithoutArmsEffect); }
    void HitWithoutArmsEffect_Stop() { Stop(*hitWithoutArmsEffect); }

    // Shows the object before setting the trigger, as it may have been hidden by FireEffect_Stop.
    void FireEffect_Play();
    void FireEffect_Stop();
    void FrozenEffect_Play();
    void FrozenEffect_disapper();

private:
    // The object must carry a ParticleSystem. It is shown first because it may start out hidden.
    static void Play(SceneObject& particles);
    static void Stop(SceneObject& particles);
};

// Marks an effect holder that is being tried out; it has no behaviour.
class EffectManager_Test : public Component {};
