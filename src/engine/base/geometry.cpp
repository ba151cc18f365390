/*
 * Does the plane geometry of boxes and affine transforms, plus a stepping helper for points. An
 * Affine holds the images of the two axes and an origin, and its Inverse, product and box mapping
 * are built on Apply.
 */
#include "engine/base/geometry.h"

#include <cmath>
#include <glm/common.hpp>

Vec3 MoveTowards(Vec3 from, Vec3 to, float distance) {
    const float gap = glm::distance(from, to);
    // Lands exactly on the target instead of overshooting. The zero test prevents a division by 0
    // when distance is negative.
    return gap <= distance || gap == 0 ? to : from + (to - from) / gap * distance;
}

bool Box::Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

Box Box::Intersection(const Box& other) const {
    // Boxes that do not meet give a min above the max, and Contains is then false for any point.
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(ToRadians(degrees));
    const float sine = std::sin(ToRadians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

// The result is the upright box around the transformed one: a 2 by 2 square turned by 45 degrees
// gives about 2.83 by 2.83.
Box Affine::Apply(const Box& box) const {
    const Vec2 size = box.Size();
    return Box::Around(Apply(box.Centre()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // A scale of 0 cannot be undone, so everything maps to the zero point.
    if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

// `inner` is applied first, then this one.
Affine Affine::operator*(const Affine& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            Apply(inner.origin)};
}
