// Takes an object out of play.
#pragma once

#include "engine/scene/scene_object.h"

// Destruction waits for the end of the step. Hidden meanwhile, the object is found by nothing, holds no
// lock and never finishes what it had begun.
inline void Discard(SceneObject& object) {
    object.Hide();
    object.Destroy();
}
