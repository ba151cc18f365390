#include "engine/motion/ease.h"

#include <cmath>

#include "engine/base/geometry.h"

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - left * left;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InOutSine:
            return (1 - std::cos(kPi * t)) / 2;
        case Ease::OutBack:
            return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    }
    return t;
}
