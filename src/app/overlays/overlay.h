// The pieces of what the program lays over the game, whichever scene is showing.
// Lengths are pixels of a screen 540 wide, measured from the parent's middle.
#pragma once

#include <functional>
#include <string>

#include "engine/base/color.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/sprite.h"

class Button;
class Image;
class Text;

namespace overlay {

constexpr int kAdLayer = 1000;
constexpr int kBannerLayer = 1100;

constexpr Color kInk = Color::Hex(0x241a33);
constexpr Color kGold = Color::Hex(0xffe9a3);
constexpr Vec2 kTop{0.5f, 1};

// A canvas over the whole screen that outlasts scenes.
SceneObject& Open(std::string name, int layer, const std::function<void(SceneObject&)>& build);

Image& AddPicture(SceneObject& parent, Sprite sprite, Vec2 position, Vec2 size, float border = 0);
// Wraps, and shrinks to fit.
Text& AddLabel(SceneObject& parent, std::string text, float fontSize, Vec2 position, Vec2 size);
// Its face is left empty.
Button& AddButton(SceneObject& parent, std::string name, Sprite plate, Vec2 position, Vec2 size);
Button& AddCloseButton(SceneObject& parent, Vec2 position);

}  // namespace overlay
