/*
 * Makes new rasters from a picture and leaves the picture as it was. Pixels are handled as 32-bit
 * ARGB whose colours are already multiplied by alpha, so brightness has to be divided by alpha
 * before it is judged, as Bleached does on top of Grayed.
 */
#include "platform/render/materials.h"

#include <algorithm>
#include <cmath>

Raster Silhouette(const Raster& picture) {
    Raster white(picture.Size());
    white.Stamp(picture, Pixel(0), kWhite);
    return white;
}

Raster Grayed(const Raster& picture) {
    // How bright each channel looks, in 256ths.
    constexpr std::uint32_t kRed = 77;
    // The three weights add up to 256, so white stays at 255 and gray never exceeds alpha.
    constexpr std::uint32_t kGreen = 150;
    constexpr std::uint32_t kBlue = 29;

    Raster gray(picture.Size());
    gray.Draw(picture, Pixel(0), gray.Bounds());
    // The row after the last serves as the end, so all rows are walked as one run of pixels.
    std::uint32_t* const end = gray.Row(gray.Size().y);
    for (std::uint32_t* pixel = gray.Row(0); pixel != end; ++pixel) {
        const std::uint32_t argb = *pixel;
        const std::uint32_t light =
            ((argb >> 16 & 0xff) * kRed + (argb >> 8 & 0xff) * kGreen + (argb & 0xff) * kBlue) >> 8;
        *pixel = (argb & 0xff000000) | light * 0x010101;
    }
    return gray;
}

Raster Bleached(const Raster& picture) {
    // Up to kDark a pixel keeps its brightness; at kKnee it has reached kLifted.
    constexpr float kDark = 0.12f;
    constexpr float kKnee = 0.42f;
    constexpr float kLifted = 0.8f;

    Raster pale = Grayed(picture);
    std::uint32_t* const end = pale.Row(pale.Size().y);
    for (std::uint32_t* pixel = pale.Row(0); pixel != end; ++pixel) {
        const auto alpha = static_cast<float>(*pixel >> 24);
        // Nothing to lift, and the division below would be by zero.
        if (alpha == 0) continue;
        const float light = static_cast<float>(*pixel & 0xff) / alpha;
        const float steep = Lerp(kDark, kLifted, (light - kDark) / (kKnee - kDark));
        const float gentle = Lerp(kLifted, 1.f, (light - kKnee) / (1 - kKnee));
        // Follows the steep line up to the knee and the gentle one after it, never going darker
        // than before. A brightness of 0.27 lies halfway up the steep line and becomes 0.46.
        const float lifted = std::min(std::max(light, std::min(steep, gentle)), 1.f);
        *pixel = (*pixel & 0xff000000) | static_cast<std::uint32_t>(lifted * alpha) * 0x010101;
    }
    return pale;
}

Raster Outlined(const Raster& picture, const OutlineStyle& style, int width) {
    constexpr int kDirections = 16;

    Raster rim(picture.Size() + 2 * width);
    for (int i = 0; i < kDirections; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kDirections;
        const Pixel shift = Rounded(Vec2(std::cos(angle), std::sin(angle)) * static_cast<float>(width));
        // A diagonal copy is left out if either of its two sides is unwanted.
        const bool unwanted = (shift.x < 0 && !style.left) || (shift.x > 0 && !style.right) ||
                              (shift.y < 0 && !style.top) || (shift.y > 0 && !style.bottom);
        if (!unwanted) rim.Stamp(picture, shift + width, kWhite);
    }
    Raster outlined(rim.Size());
    // The copies overlap, so they are gathered in white first and coloured once. A translucent
    // colour would otherwise build up.
    outlined.Stamp(rim, Pixel(0), style.color);
    outlined.Draw(picture, Pixel(width), outlined.Bounds());
    return outlined;
}
