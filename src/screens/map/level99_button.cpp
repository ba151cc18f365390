/*
 * Opens the endless mode according to the saved state of its stage, not the state held by that
 * stage's button, so the button must save first.
 */
#include "screens/map/level99_button.h"

#include "board/user_value.h"
#include "engine/scene/scene_object.h"
#include "screens/map/level_button.h"

void Level99Button::LoadMessage() {
    if (UserValue("Level", kUnlockingStage).Load() != LevelButton::Cleared) return;
    lockPanel->Hide();
    unlock = true;
}
