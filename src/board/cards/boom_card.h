// A bomb: after three world turns it blasts its four neighbours and leaves coins. The hero can only
// swap places with it.
#pragma once

#include "board/cards/cards.h"

class Text;

class BoomCard : public Cards {
public:
    static constexpr int kFuse = 3;

    void CardEvent() override;
    // A strike defuses it once the fuse burns. Blasts and splashes never touch it.
    void BeHit_Attack(int power) override;
    void RemoveCard() override;

    void UpdateText();
    // Its share of the world's turn.
    void UpdateTextAfter();
    void Boom();

    int boomPower = 0;
    int cd = kFuse;  // world turns left
    Ref<Text> boomPowerText;
    Ref<SceneObject> time1;  // the fuse's marks
    Ref<SceneObject> time2;
    Ref<SceneObject> time3;
    Ref<SceneObject> warningSign;

protected:
    void Start() override;

private:
    void ShowFuse();
    Sequence ProtectUpdateAfter();
};
