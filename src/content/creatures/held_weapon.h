// The weapon in a hero's hand.
#pragma once

class HeroCard;

// Gives the hero's figure a hand that answers the weapon triggers, and the hero its `animator` and
// `armsPoint`.
void AddHeldWeapon(HeroCard& hero);
