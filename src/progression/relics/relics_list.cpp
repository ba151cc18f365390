/*
 * Turns away a relic that cannot be worn, hands any other to the slot the manager remembers, and
 * hides both lists, whichever was open.
 */
#include "progression/relics/relics_list.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "progression/relics/relics_box.h"
#include "progression/relics/relics_manager.h"
#include "screens/ui_manager.h"

void RelicsList::ChooseRelics() {
    if (!RelicsBox::CanWear(num)) return Log::Info("?");
    RelicsManager::instance->relicsBox->ChangeRelics(num);
    UIManager::instance->relicsListUI->Hide();
    UIManager::instance->specialRelicsListUI->Hide();
}
