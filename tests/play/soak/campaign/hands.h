// How the campaign's player presses things: when they are free, and unhurriedly.
#pragma once

#include <string_view>

#include "play/game.h"

namespace campaign {

// Both throw when the control does not come free.
void Press(Game& game, const SceneObject& control);
void Press(Game& game, std::string_view name);
// Scrolls to it first if it is out of view.
void PressInList(Game& game, const SceneObject& control);
// Takes the coins of the reward popup, and watches them land.
void CollectReward(Game& game);

}  // namespace campaign
