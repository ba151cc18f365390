/*
 * Fits the game's portrait screen into a window and reads a window size from text, in whole-number
 * arithmetic that rounds down.
 */
#include "platform/window/screen_shape.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/base/failure.h"

namespace {

// The screen's proportions.
constexpr int kWidth = 9;
constexpr int kLeastHeight = 16;
constexpr int kGreatestHeight = 21;

constexpr int kLongestSide = 8192;

// Zero for anything but a number.
int WholeNumber(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    // Trailing characters and overflow both give 0, which ParseWindowSize then refuses as too
    // small.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

}  // namespace

PixelBox ScreenIn(Pixel windowSize) {
    // A 1920x1080 window is too wide: 1080 * 9 / 16 gives 607, placed 656 from the left. A
    // 540x1400 one is too tall: 540 * 21 / 9 gives 1260, placed 70 down.
    const Pixel size(std::min(windowSize.x, windowSize.y * kWidth / kLeastHeight),
                     std::min(windowSize.y, windowSize.x * kGreatestHeight / kWidth));
    return PixelBox::At((windowSize - size) / 2, glm::max(size, Pixel(1)));
}

Pixel ParseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const Pixel size = cross == std::string_view::npos
                           ? Pixel(0)
                           : Pixel(WholeNumber(text.substr(0, cross)), WholeNumber(text.substr(cross + 1)));
    if (glm::clamp(size, kSmallestWindow, Pixel(kLongestSide)) != size) {
        throw Failure(fmt::format("--size takes WIDTHxHEIGHT from {}x{} to {}x{}, not \"{}\"",
                                  kSmallestWindow.x, kSmallestWindow.y, kLongestSide, kLongestSide, text));
    }
    return size;
}
