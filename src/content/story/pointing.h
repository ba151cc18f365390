// The ways of showing a new player where to tap.
#pragma once

#include "content/kit/widgets.h"

// A hand that taps again and again, a little off the parent's middle so as to leave that in view.
SceneObject& TappingHand(SceneObject& parent);

// A glowing frame around the parent's rectangle.
void GlowingFrame(SceneObject& parent);

// Dims the whole screen but for the parent's rectangle.
void DimAround(SceneObject& parent, float darkness);

// The rectangle of `object` in the coordinates of `space`.
Box BoxIn(const SceneObject& object, const SceneObject& space);
