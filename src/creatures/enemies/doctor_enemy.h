// Heals one wounded enemy every turn, wherever that stands.
#pragma once

#include "creatures/enemies/enemy_cards.h"

class DoctorEnemy : public EnemyCards {
protected:
    void Act() override {
        if (!isFreezing && HealFirstWounded()) ShowAction();
    }
};
