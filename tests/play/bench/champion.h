// Lets the campaign's player win any run.
#pragma once

#include "creatures/hero/hero_card.h"

constexpr int kTurnsAhead = 2;

// To be called after every step. The hero cannot die.
inline void KeepHeroMighty() {
    constexpr int kPlentyOfHealth = 9999;
    if (!HeroCard::instance) return;
    HeroCard& hero = *HeroCard::instance;
    hero.hp = hero.maxHp = kPlentyOfHealth;
}
