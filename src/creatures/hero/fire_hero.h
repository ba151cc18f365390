// The fire hero sets her weapon and her neighbours alight.
#pragma once

#include "creatures/hero/hero_card.h"

class FireHero : public HeroCard {
public:
    void Skill() override;
    void SecondSkill() override;

protected:
    void Start() override;
};
