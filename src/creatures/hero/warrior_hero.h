// The warrior forges his own swords and bandages his own wounds.
#pragma once

#include "creatures/hero/hero_card.h"

class WarriorHero : public HeroCard {
public:
    void Skill() override;
    void SecondSkill() override;
    void BeHit_Attack(int power) override;
    void BeHit_Boom(int power) override;

    bool beProtected = false;  // the next hit is absorbed whole

protected:
    void Start() override;

private:
    bool SpendShield();
};
