/*
 * Sets up the one-shot effects that are spawned on the board apart from a card. BuildEffects adds
 * an "Effects" object to the scene, fills its OutEffectManager with templates, and lets
 * BuildFlyingThings add its own managers to the same object. Most templates come from Played,
 * which shows a look and destroys it after a fixed time. The disappearance, the fireball and the
 * miss have builders of their own, because they need a behaviour or an animation besides the
 * particles.
 */
#include <algorithm>

#include "board/effects/movers.h"
#include "board/effects/out_effect_manager.h"
#include "content/effects/flying_things.h"
#include "content/effects/looks.h"
#include "content/home_scene.h"
#include "content/kit/widgets.h"
#include "engine/motion/animator.h"

namespace {

// Just outlasts the bits of Scatter, which live for up to 0.42 s. A look with longer-lived
// particles needs a longer time, or it is cut off.
constexpr float kShortLife = 0.45f;
// For Unlock and Revival, whose longest particles live for 0.95 s.
constexpr float kLongLife = 1;
constexpr float kFireballFall = 0.2f;
constexpr int kBehindFigures = layer::kFigures - 1;
constexpr Tr kMiss{"闪避", "閃避", "Miss!"};

// Takes the function that makes the look, not the look itself, so the style is made afresh for
// each effect that is spawned.
Template Played(const char* name, Look (*look)(), float seconds = kShortLife, int onLayer = layer::kEffects) {
    return {name, [=](SceneObject& root) {
                MakeRunEffect(root, onLayer);
                AddLook(root, look());
                root.DestroyAfter(seconds);
            }};
}

void BuildDisappearance(SceneObject& root) {
    MakeRunEffect(root, layer::kEffects);
    AddLook(root, looks::Disappear());
    root.Add<DisappearEffect>();
}

void BuildFireball(SceneObject& root) {
    MakeRunEffect(root, layer::kEffects);
    const Ref<SceneObject> ball = kit::Picture(root, "effects/fireball", {.size = Vec2(104)}).Object();
    // The impact has its own child and waits for Play, so the fading and hiding of the ball do not
    // touch it.
    ParticleSystem& impact = AddLook(root.AddChild("Impact"), looks::BlastHit(), false);
    const auto fall = [ball](SceneObject&, float time) {
        // Falls from 230 to 20, faster and faster: after half the time it has come down by a
        // quarter of the way, to 177.5. The ball is fully opaque after a quarter of the fall, at
        // 0.05 s.
        ball->localPosition.y = Lerp(230.f, 20.f, Eased(Ease::InQuad, time / kFireballFall));
        ball->opacity = std::min(1.f, 4 * time / kFireballFall);
        ball->SetActive(time < kFireballFall);
    };
    // The animator sits on the root because the pose switches the ball off. The event comes at the
    // very end of the fall, the moment at which the ball vanishes.
    root.Add<Animator>().AddState(
        "Fall", {kFireballFall, false, fall, {{kFireballFall, Bind(impact, &ParticleSystem::Play)}}});
    root.Add<FireEffect>();
}

void BuildMiss(SceneObject& root) {
    constexpr float kSeconds = 0.7f;
    MakeRunEffect(root, layer::kNumbers);
    SceneObject& word = kit::Label(root, kMiss, {}, {.size = 32, .color = kit::kSteel}).Object();
    const auto drift = [](SceneObject& drifting, float time) {
        drifting.localPosition.y = 34 * Eased(Ease::OutQuad, time / kSeconds);
        // InQuart keeps the word readable for most of its way: at half time the opacity is still
        // about 0.94.
        drifting.opacity = 1 - Eased(Ease::InQuart, time / kSeconds);
    };
    // The word moves within the root, so the place that the root was given is kept.
    word.Add<Animator>().AddState("Drift", {kSeconds, false, drift});
    root.DestroyAfter(kSeconds);
}

}  // namespace

void BuildEffects(const HomeScene& scene) {
    SceneObject& holder = scene.root.AddChild("Effects");
    auto& effects = holder.Add<OutEffectManager>();
    effects.boomHitEffect = Played("BoomHit", looks::BlastHit);
    effects.boomEffect = Played("Boom", looks::Blast);
    effects.appearEffect = Played("Appear", looks::Appear, kShortLife, kBehindFigures);
    effects.disapperEffect = {"Disappear", BuildDisappearance};
    effects.hitNormalEffect = Played("HitNormal", looks::Slash);
    effects.hitHammerEffect = Played("HitHammer", looks::HammerBlow);
    effects.hitDHSpearEffect = Played("HitSpear", looks::SpearThrust);
    effects.skillReadyEffect = Played("SkillReady", looks::SkillReady, kShortLife, layer::kMessages);
    effects.unloockEffect = Played("Unlock", looks::Unlock, kLongLife, layer::kToasts);
    effects.fireballEffect = {"Fireball", BuildFireball};
    effects.reliveEffect = Played("Relive", looks::Revival, kLongLife, kBehindFigures);
    effects.miss = {"Miss", BuildMiss};
    BuildFlyingThings(scene, holder);
}
