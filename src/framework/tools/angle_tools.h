// Angles in degrees, counter-clockwise from the positive x axis.
#pragma once

#include <glm/ext/quaternion_float.hpp>

#include "engine/base/geometry.h"

namespace RVFramework::AngleTools {

float AngleToRadian(float angle);
// The rotation about the z axis.
glm::quat AngleToRotation(float angle);
// From 0 to 360.
float GetAngle(Vec2 v);
bool IsLeft(float angle);
// `a` turned towards `tara` the shorter way round, by at most `d`.
float CalculateNewAngle(float a, float tara, float d);

}  // namespace RVFramework::AngleTools
