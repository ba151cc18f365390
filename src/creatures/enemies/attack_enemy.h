// Warns, then strikes with its attack.
#pragma once

#include "creatures/enemies/warning_enemy.h"

class AttackEnemy : public WarningEnemy {
protected:
    void Strike() override { StrikeHero(ap); }
};
