/*
 * Keeps one callback for each way of paying, runs the one that is chosen and then hides the panel.
 */
#include "screens/home/role_unlock_manager.h"

#include "engine/scene/scene_object.h"

void RoleUnlockManager::SetUnlockUI(Action a, Action b) {
    action_Money = std::move(a);
    action_AD = std::move(b);
    unlockUI->Show();
}

void RoleUnlockManager::UnlockUI_Close() {
    unlockUI->Hide();
}

void RoleUnlockManager::RunOnce(Action& action) {
    // Emptied before the call, so a second press finds nothing to run.
    if (const Action chosen = std::exchange(action, nullptr)) chosen();
    UnlockUI_Close();
}
