/*
 * Particle effects share Play and Stop, while fire and frost are driven by animator triggers.
 */
#include "board/effects/effect_manager.h"

#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/scene/scene_object.h"

void EffectManager::FireEffect_Play() {
    fireEffect->Show();
    fireEffect->Get<Animator>().SetTrigger("Fire");
}

void EffectManager::FireEffect_Stop() {
    fireEffect->Hide();
}

void EffectManager::FrozenEffect_Play() {
    frozenEffect->Show();
    frozenEffect->Get<Animator>().SetTrigger("Frozen");
}

// Frost ends through its own trigger and is not hidden here, whereas fire is hidden at once.
void EffectManager::FrozenEffect_disapper() {
    frozenEffect->Get<Animator>().SetTrigger("FrozenDisapper");
}

void EffectManager::Play(SceneObject& particles) {
    particles.Show();
    particles.Get<ParticleSystem>().Play();
}

// The object stays shown; only the particle system is told to stop.
void EffectManager::Stop(SceneObject& particles) {
    particles.Get<ParticleSystem>().Stop();
}
