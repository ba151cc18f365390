// Something that can be painted at any scale: a picture or a text. The renderer keeps its paintings and
// lays them on the screen.
#pragma once

#include <functional>

#include "platform/render/raster.h"

struct Painting {
    Raster raster;
    Box covers;  // in the motif's units
};

struct Motif {
    std::uint64_t key = 0;  // the same for motifs that paint the same
    Affine toScreen;        // from its own units, y downwards
    Vec2 extent{1};         // roughly, in its own units
    Vec2 sharpScale{1};     // the scale to paint at, for laying it on the screen pixel for pixel
    Color tint;
    bool paintsOnAnyThread = false;
    // The scale is in pixels to a unit.
    std::function<Painting(Vec2 scale)> paint;
};

// The pixels that one unit along each axis takes.
inline Vec2 ScaleOf(const Affine& toScreen) {
    return {glm::length(toScreen.xAxis), glm::length(toScreen.yAxis)};
}

// Without the trace of a turn that the rounding of floats leaves on an upright transform.
Affine Straightened(Affine toScreen);

inline bool IsAxisAligned(const Affine& toScreen) {
    return toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0;
}

// Folds values into a key.
class KeyMaker {
public:
    template <class... Values>
    KeyMaker& Add(const Values&... values) {
        (Mix(std::hash<Values>{}(values)), ...);
        return *this;
    }
    KeyMaker& AddColor(Color color) { return Add(color.r, color.g, color.b, color.a); }
    std::uint64_t Key() const { return key; }

private:
    void Mix(std::uint64_t value);

    std::uint64_t key = 0;
};
