// Buying things between runs.
#pragma once

#include "engine/base/guarded_int.h"

class SceneObject;

// Takes the price from the coin purse, or tells the player that it holds too little.
bool PayCoins(int price);

// Pays for one more level and celebrates it with the particle effect on `effect`.
bool BuyLevel(GuardedInt& level, int price, SceneObject& effect);
