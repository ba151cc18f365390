/*
 * Builds the marks that guide a new player's tap, and converts rectangles between coordinate
 * spaces. Each mark is a child of the object it is given and so moves along with it.
 */
#include "content/story/pointing.h"

#include "content/kit/idle_motion.h"

using namespace kit;

SceneObject& TappingHand(SceneObject& parent) {
    constexpr float kSize = 68;
    constexpr float kSeconds = 0.8f;
    SceneObject& hand = Group(parent, "Hand", {});
    Bob(Picture(hand, "ui/pointer", {{44, -48}, Vec2(kSize)}).Object(), 0.14f, kSeconds);
    return hand;
}

void GlowingFrame(SceneObject& parent) {
    SceneObject& frame = Plate(parent, Surface::Highlight, {}).Object();
    frame.Stretch(Vec2(-6));
    Glow(frame, 0.7f, 0.8f);
}

void DimAround(SceneObject& parent, float darkness) {
    constexpr float kReach = 1300;  // past the edge of the tallest screen, from anywhere on it
    struct Side {
        Vec2 from;
        Vec2 to;
        Vec2 pivot;
        Vec2 size;
    };
    // The upper and lower shades also cover the corners. The side ones have their anchors spread
    // over the parent's height, to which their size adds 0, so they follow it without overlapping
    // the others, which would show as darker bands.
    constexpr Side kSides[]{
        {kTop, kTop, kBottom, {kReach, kReach}},
        {kBottom, kBottom, kTop, {kReach, kReach}},
        {kBottomLeft, kTopLeft, kRight, {kReach, 0}},
        {kBottomRight, kTopRight, kLeft, {kReach, 0}},
    };
    for (const Side& side : kSides) {
        SceneObject& shade = Shade(parent, darkness).Object();
        shade.anchorMin = side.from;
        shade.anchorMax = side.to;
        shade.pivot = side.pivot;
        shade.size = side.size;
    }
}

// The result holds only until either object moves, so a follower must ask again.
Box BoxIn(const SceneObject& object, const SceneObject& space) {
    return (space.ToWorld().Inverse() * object.ToWorld()).Apply(object.Rect());
}
