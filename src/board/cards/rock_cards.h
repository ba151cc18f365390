// A rock blocks its cell until its third hit of any kind, and then leaves a weapon, coins or nothing.
#pragma once

#include "board/cards/cards.h"

class Text;

class RockCards : public Cards {
public:
    static constexpr int kHits = 3;

    void CardEvent() override;
    void BeHit_Boom(int /*power*/) override { BeAttack(); }
    void BeHit_Attack(int /*power*/) override { BeAttack(); }
    void BeHit_Other(int /*power*/) override { BeAttack(); }
    void RemoveCard() override;

    void BeAttack();
    void UpdateText();
    Sequence HPTextAnim();

    int hp = kHits;
    Ref<Text> hpText;
    Ref<SceneObject> hpTextObj;

protected:
    void Start() override;

private:
    void Crumble();
};
