// The event in the hero upgrade panel's opening animation.
#pragma once

#include "screens/ui_manager.h"

class HeroMessageUIEvent : public Component {
public:
    // The panel opens on the Warrior's page.
    void ShowMessage() { UIManager::instance->ChooseWarriorHero(); }
};
