// A weapon that lies on the board. Taking it replaces whatever the hero carries.
#pragma once

#include "board/cards/fragile_card.h"
#include "engine/base/guarded_int.h"

class Text;

class ArmsCards : public FragileCard {
public:
    // The level of the general upgrade that strengthens weapons of this kind.
    static int UpgradeLevel(AttackWay way);

    void Test() override {}
    void CardEvent() override;
    void RemoveCard() override;

    // Never lowers the weapon below 1.
    void AddPower(int power);
    void UpdateText();
    Sequence APTextAnim();

    GuardedInt attackPower;
    Ref<Text> apText;
    Ref<SceneObject> apTextObj;

protected:
    void Start() override;
};
