/*
 * Adds up the frame time of a press and, at the limit, shows the relic's name and message, then
 * clears the press so that one hold shows them once.
 */
#include "progression/relics/relics_box_in_game.h"

#include "engine/scene/time.h"
#include "progression/relics/relics.h"
#include "screens/ui_manager.h"

void RelicsBoxInGame::StopRelicsMessage() {
    start1 = false;
    time = 0;
}

void RelicsBoxInGame::Update() {
    if (!start1) return;
    time += Time::Delta();
    if (time < timeLimit) return;

    const Relics& relic = Relics::Numbered(relicsNum);
    UIManager::instance->ShowCardMessage(relic.relicsName, relic.relicsMessage);
    StopRelicsMessage();
}
