// Vectors, boxes and 2D transforms. In the world and on the canvas y grows upwards.
#pragma once

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

constexpr float kPi = 3.1415927f;

constexpr float ToRadians(float degrees) {
    return degrees / 180 * kPi;
}

constexpr float ToDegrees(float radians) {
    return radians / kPi * 180;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// Equality that forgives the rounding of single-precision arithmetic.
template <class Vector>
bool Approximately(const Vector& a, const Vector& b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}

// `from` moved straight towards `to` by at most `distance`.
Vec3 MoveTowards(Vec3 from, Vec3 to, float distance);

struct Box {
    Vec2 min{0};
    Vec2 max{0};

    static Box Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool Contains(Vec2 point) const;
    bool Overlaps(const Box& other) const { return !Intersection(other).IsEmpty(); }
    Box Intersection(const Box& other) const;
    bool operator==(const Box&) const = default;
};

// Maps a point p to xAxis * p.x + yAxis * p.y + origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    // Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    // The upright box around the mapped box.
    Box Apply(const Box& box) const;
    Affine Inverse() const;
    // First `inner`, then this.
    Affine operator*(const Affine& inner) const;
    bool operator==(const Affine&) const = default;
};
