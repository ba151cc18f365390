/*
 * Gives each ease its own polynomial, all of which run from 0 at the start to 1 at the end.
 */
#include "engine/motion/ease.h"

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
        case Ease::OutBack:
            // Overshoots and returns: at t = 0.5 it is 1 + 0.25 * (1.70158 - 1.35079), about
            // 1.088.
            return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    }
    return t;
}
