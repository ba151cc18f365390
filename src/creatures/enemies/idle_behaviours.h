// Members of the enemy family that do nothing, and that no template carries.
#pragma once

#include "creatures/enemies/enemy_cards.h"

// Unlike the grave, it rolls no numbers and shows no card information.
class Tombstone : public EnemyCards {
protected:
    void Start() override {}
    void Update() override {}
};

class EnemyTest : public Component {};
class test : public Component {};
