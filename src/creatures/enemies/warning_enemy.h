// The base of the enemies that warn before they strike. The hero is struck only on a cell where it was
// warned a turn earlier, so stepping aside is always safe.
#pragma once

#include "creatures/enemies/enemy_cards.h"

class WarningEnemy : public EnemyCards {
public:
    Cell heroLastPos;  // (0, 0), which is no cell, while it is not warning

protected:
    void Act() override;
    virtual void Strike() = 0;

    void ForgetHero();
};
