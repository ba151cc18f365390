// Decoration that follows the game's state by itself, where the rules have no business knowing of it.
#pragma once

#include <functional>

class SceneObject;

namespace kit {

// Runs `refresh` each time the object is shown.
void WhenShown(SceneObject& object, std::function<void()> refresh);
// The same, and again in every step while it stays shown.
void WhileShown(SceneObject& object, std::function<void()> refresh);
// Shows the object exactly while the condition holds.
void ShowWhile(SceneObject& object, std::function<bool()> condition);

}  // namespace kit
