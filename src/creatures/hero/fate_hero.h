// The Fate hero wears no relics and has one skill, a blast on every enemy. No screen offers this hero.
#pragma once

#include "creatures/hero/hero_card.h"

class FateHero : public HeroCard {
public:
    void Skill() override;
    void SecondSkill() override;

protected:
    void Start() override;
};
