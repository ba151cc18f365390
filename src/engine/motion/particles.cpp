/*
 * Emits, moves and draws particles that each system keeps as plain values in a list. Play and Stop
 * act on all the systems that FindAll yields for the object; Begin fires the burst and opens the
 * steady flow, and LateUpdate feeds the flow, moves the particles and drops the expired ones. All
 * random figures come from one shared generator with a fixed seed, so an added or reordered roll
 * changes all that follow.
 */
#include "engine/motion/particles.h"

#include <cmath>

#include "engine/ports/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world_local.h"

namespace {

struct ParticleRandom {
    SeededRandom source{16};
};

float Roll(ParticleStyle::Range range) {
    return WorldLocal<ParticleRandom>().source.Float(range.lowest, range.highest);
}

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().FindAll<ParticleSystem>()) {
        system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().FindAll<ParticleSystem>()) {
        // Ends only the flow; particles already emitted live out their time.
        system->emitting = false;
    }
}

void ParticleSystem::OnEnable() {
    if (style.playsWhenShown) Begin();
}

void ParticleSystem::OnDisable() {
    particles.clear();
    emitting = false;
}

void ParticleSystem::Begin() {
    // Being shown and then played in the same step is one burst, not two.
    std::erase_if(particles, [](const Particle& particle) { return particle.age == 0; });
    // Without a rate the burst is all there is.
    emitting = style.rate > 0;
    Emit(style.burst);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        const float direction = ToRadians(Roll(style.direction));
        // Centred on the origin: a roll of 0.5 across an area 4 wide lands 2 to the right.
        const Vec2 place{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
        particles.push_back({.position = place * style.area,
                             .velocity = Vec2(std::cos(direction), std::sin(direction)) * Roll(style.speed),
                             .size = Roll(style.size),
                             .spin = Roll(style.spin),
                             .life = Roll(style.life)});
    }
}

void ParticleSystem::LateUpdate() {
    if (particles.empty() && !emitting) return;
    const float delta = Time::Delta();
    if (emitting) {
        // Carries fractions from step to step: a rate of 10 over 0.25 seconds owes 2.5, so two
        // particles are emitted and 0.5 is kept. Otherwise low rates would never emit at all.
        owed += style.rate * delta;
        Emit(static_cast<int>(owed));
        owed -= std::floor(owed);
    }
    for (Particle& particle : particles) {
        // Velocity changes before the position uses it. Drag grows with speed, so a fall under
        // gravity -10 with drag 2 levels off at a speed of 5.
        particle.velocity += (style.gravity - particle.velocity * style.drag) * delta;
        particle.position += particle.velocity * delta;
        particle.age += delta;
    }
    // Those that remain are younger than their life, so the share lived that Draw computes from
    // them stays below 1.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

// Growth is a scale of the transform and the box keeps the style's size, so that one raster of the
// picture can serve every particle.
void ParticleSystem::Draw(const DrawContext& context) const {
    if (particles.empty()) return;
    // startRotation is in radians, while From takes degrees. It turns the whole system, the places
    // of the particles as well as their pictures.
    const Affine turned = context.toScreen * Affine::From(Vec2(0), ToDegrees(startRotation), Vec2(1));
    const Box box = Box::Around(Vec2(0), Vec2(style.size.highest));
    DrawContext place = context;
    for (const Particle& particle : particles) {
        const float lived = particle.age / particle.life;
        // Relative to the largest size, which is the size of the box: a particle of 4 where the
        // largest is 8, at growth 1.5, is drawn at 0.75.
        const float scale = particle.size / style.size.highest * style.growth.Evaluate(lived);
        // Spin is in degrees per second of age, and turns the particle about its own centre before
        // it is moved into place.
        place.toScreen = turned * Affine::From(particle.position, particle.spin * particle.age, Vec2(scale));
        place.Add(
            SpriteShape{style.sprite}, box,
            Mix(style.from, style.to, lived).Faded(style.alpha.Evaluate(lived) * color.a * FadeAlpha()));
    }
}
