// What a player sees of the scene: where objects are on the screen and what texts say.
// Positions are pixels from the top left corner.
#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"

class Graphic;
class SceneObject;
class Text;

// The names from the top of the world down to the object: "Canvas/Store/Buy".
std::string PathOf(const SceneObject& object);
// Whether `object` is `ancestor` or lies below it.
bool IsWithin(const SceneObject& object, const SceneObject& ancestor);

Affine ToScreen(const SceneObject& object);
Box ScreenBox(const SceneObject& object);
// The part of the screen that the clipping objects above it leave to the object.
Box ClipOf(const SceneObject& object);
// The nearest object above it that has a scroll view, or null.
SceneObject* ScrollViewAround(const SceneObject& object);

// Shown, not transparent, and at least partly on the screen. It may still be covered.
bool IsVisible(const Graphic& graphic);
std::vector<Text*> VisibleTexts();
// Without its markup.
std::string Wording(const Text& text);
