// The assassin jumps to get above his prey, and turns the flamethrowers against it.
#pragma once

#include "creatures/hero/hero_card.h"

class AssassinHero : public HeroCard {
public:
    void Skill() override;
    void SecondSkill() override;

protected:
    void Start() override;
};
