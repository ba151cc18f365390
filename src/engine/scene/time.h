// The game's clock. Logic advances in fixed steps, whatever the display does.
#pragma once

#include <cstdint>

constexpr int kStepsPerSecond = 60;
constexpr float kStepSeconds = 1.f / kStepsPerSecond;

struct Clock {
    std::int64_t frame = 0;
    double time = 0;  // scaled
    float scale = 1;

    double RealTime() const { return static_cast<double>(frame) / kStepsPerSecond; }
};

// The clock of the running world.
namespace Time {

Clock& Current();

inline float Delta() {
    return kStepSeconds * Current().scale;
}

inline float Now() {
    return static_cast<float>(Current().time);
}

}  // namespace Time
