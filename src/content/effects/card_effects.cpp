/*
 * Builds the effects that a card carries with it from the start, as children of one holder named
 * "Effect". CardEffects makes each of them through Dormant, which hides the child and gives it a
 * look that does not start by itself, and then stores them in the EffectManager on the holder.
 * Fire and Ice add an Animator, whose states start the particles through events. LevelUpSparkles
 * stands apart: it goes on any parent and returns its particle system for the caller to play.
 */
#include "board/effects/effect_manager.h"
#include "content/effects/effects.h"
#include "content/effects/looks.h"
#include "content/kit/widgets.h"
#include "engine/motion/animator.h"

namespace {

constexpr float kIceSeconds = 0.18f;

SceneObject& Dormant(SceneObject& holder, const char* name, const Look& look) {
    SceneObject& effect = kit::Hidden(holder.AddChild(name));
    AddLook(effect, look, false);
    return effect;
}

// An event at time 0 of a state. It binds the particle system that the effect holds at this
// moment, so the look has to be added before this is called.
AnimationEvent PlayParticles(SceneObject& effect) {
    return {0, Bind(effect.Get<ParticleSystem>(), &ParticleSystem::Play)};
}

SceneObject& Fire(SceneObject& holder) {
    SceneObject& fire = Dormant(holder, "fireEffect", looks::Flames());
    fire.layer = layer::kStatuses;
    auto& animator = fire.Add<Animator>();
    animator.AddState("Idle", {});
    // At 0.8 s the state lasts as long as the longest-lived flame of looks::Flames.
    animator.AddState("Fire", {.length = 0.8f, .events = {PlayParticles(fire)}}, "Idle");
    return fire;
}

// A block of ice grows over the figure, and bursts at the thaw.
SceneObject& Ice(SceneObject& holder) {
    SceneObject& ice = Dormant(holder, "frozenEffect", looks::IceShards());
    // The poses below run long after this function has returned, so they hold the block by a
    // copied Ref.
    const Ref<SceneObject> block = kit::Picture(ice, "effects/ice_block", {{0, 3}, Vec2(106)}).Object();
    block->layer = layer::kStatuses;
    const auto melted = [block](SceneObject&, float) { block->Hide(); };
    const auto growing = [block](SceneObject&, float time) {
        block->Show();
        // Grows from half size at time 0 to full size at 0.18 s; OutBack overshoots full size
        // shortly before the end.
        block->localScale = Vec3(Lerp(0.5f, 1.f, Eased(Ease::OutBack, time / kIceSeconds)));
    };
    auto& animator = ice.Add<Animator>();
    animator.AddState("Idle", {.pose = melted});
    animator.AddState("Frozen", {.length = kIceSeconds, .pose = growing});
    // The shards belong to `ice` and not to the block, so they can burst while the pose hides the
    // block.
    animator.AddState("FrozenDisapper", {.length = 0.4f, .pose = melted, .events = {PlayParticles(ice)}},
                      "Idle");
    return ice;
}

}  // namespace

EffectManager& CardEffects(SceneObject& card) {
    SceneObject& holder = kit::PixelSpace(card);
    holder.name = "Effect";
    holder.layer = layer::kEffects;
    auto& effects = holder.Add<EffectManager>();
    effects.poisonEffect = Dormant(holder, "poisonEffect", looks::Poison());
    effects.poisonEffect->layer = layer::kStatuses;
    effects.cureEffect = Dormant(holder, "cureEffect", looks::Cure());
    effects.cureEffect->layer = layer::kStatuses;
    effects.hitNormalEffect = Dormant(holder, "hitNormalEffect", looks::Slash());
    effects.disappearEffect = Dormant(holder, "disappearEffect", looks::Disappear());
    effects.boomHitEffect = Dormant(holder, "boomHitEffect", looks::BlastHit());
    effects.boomEffect = Dormant(holder, "boomEffect", looks::Blast());
    effects.hitWithoutArmsEffect = Dormant(holder, "hitWithoutArmsEffect", looks::Punch());
    effects.fireEffect = Fire(holder);
    effects.frozenEffect = Ice(holder);
    return effects;
}

ParticleSystem& LevelUpSparkles(SceneObject& parent, Vec2 at) {
    return AddLook(kit::Group(parent, "Sparkles", {at}), looks::Sparkles(), false);
}
