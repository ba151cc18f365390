// What each kind of weapon does to the cards other than the enemy that it hits.
#pragma once

#include "board/cards/weapon.h"

class EnemyCards;

// `dealt` is what the blow takes off the target: the weapon's power, or the target's hit points if fewer.
void SplashAround(const EnemyCards& target, AttackWay way, Property element, int dealt);
