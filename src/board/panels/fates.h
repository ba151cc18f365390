// What each fate does. One that finds nothing to act on does nothing and says nothing.
#pragma once

#include "framework/language/tr.h"

// These two fates have no amount, so their name is also their message.
constexpr Tr kPoisonToBloodText{"场上所有毒药变为血瓶", "場上所有毒藥變為血瓶",
                                "All poisons on the field become blood bottles"};
constexpr Tr kBloodToPoisonText{"场上所有血瓶变为毒药", "場上所有血瓶變為毒藥",
                                "All blood bottles on the field become poison"};

void Fate_Cure();
void Fate_PowerUp();
void Fate_Money();  // the coins fly from the open panel
void Fate_Attack();
void Fate_AttackAll();
void Fate_AllArmsPowerUp();
void Fate_PoisonToBlood();
void Fate_BeHit();

// The Fate hero is spared these.
void Fate_EnemyHpUp();
void Fate_BloodToPoison();
void Fate_ArmsPowerDown();  // never drawn
