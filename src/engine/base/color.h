// A colour with straight alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // For 0xec19a2, channel(16) takes 0xec, which is 236 / 255 or about 0.93.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Scales the present alpha where WithAlpha replaces it: 0.5 faded by 0.5 is 0.25.
    constexpr Color Faded(float opacity) const { return {r, g, b, a * opacity}; }
    bool operator==(const Color&) const = default;
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kTransparent{0, 0, 0, 0};

// t is not clamped, so values outside 0 to 1 overshoot. Colour is not weighted by alpha: halfway
// from kWhite to kTransparent is grey at half alpha.
constexpr Color Mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}
