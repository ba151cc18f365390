// The HP potion: it heals the hero and cures poison.
#pragma once

#include "board/cards/bottle_card.h"
#include "engine/base/guarded_int.h"

class Text;

class BloodCards : public BottleCard {
public:
    void CardEvent() override;
    void RemoveCard() override;

    void AddPower(int power);
    void UpdateText();

    GuardedInt bloodPower;
    Ref<Text> bloodPowerText;
    bool isSkillBlood = false;  // it heals by the hero's skill level

protected:
    void Start() override;
};
