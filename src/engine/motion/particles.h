// Small pictures that fly, grow and fade. They never draw on the rules' random numbers.
#pragma once

#include <vector>

#include "engine/motion/curve.h"
#include "engine/scene/graphic.h"

// Lengths are in the object's own units, angles in degrees counter-clockwise from +x.
struct ParticleStyle {
    struct Range {
        float lowest = 0;
        float highest = lowest;
    };

    Sprite sprite;
    int burst = 0;   // particles made at once by Play
    float rate = 0;  // and per second after that, until Stop
    Range life{0.5f};
    Range size{1};
    Range speed;
    Range direction{0, 360};
    Range spin;    // degrees per second; turning costs far more to draw than anything else here
    Vec2 area{0};  // the box in which they are born
    Vec2 gravity{0};
    float drag = 0;  // share of the speed lost per second
    Color from = kWhite;
    Color to = from;
    // Both over the share of its life that a particle has lived.
    Curve growth{{0, 1}, {1, 1}};
    Curve alpha{{0.6f, 1}, {1, 0}};
    bool playsWhenShown = true;
};

class ParticleSystem : public Graphic {
public:
    explicit ParticleSystem(ParticleStyle style) : style(std::move(style)) {}

    // Also reaches the particle systems below this one.
    void Play();
    // Ends the emission, below this one too; particles in flight live on.
    void Stop();
    std::size_t Count() const { return particles.size(); }

    void Draw(const DrawContext& context) const override;

    ParticleStyle style;
    float startRotation = 0;  // radians; turns the pictures and their paths counter-clockwise

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float spin;
        float life;
        float age = 0;
    };

    void LateUpdate() override;
    void Begin();
    void Emit(int count);

    std::vector<Particle> particles;
    float owed = 0;
    bool emitting = false;
};
