// The pharmacist blows up bottles and poisons the whole board.
#pragma once

#include "creatures/hero/hero_card.h"

class PharmacistHero : public HeroCard {
public:
    void Skill() override;
    void SecondSkill() override;
    void SetPoison() override;

protected:
    void Start() override;
};
