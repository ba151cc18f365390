// One of the three cards of an offer. It can be read and taken once it has turned over.
#pragma once

#include "engine/scene/component.h"

class Animator;
class Button;
class Text;

class StrengthenCard : public Component {
public:
    // Gives the card its pick and begins to turn it.
    void Set(int id);
    void GetStrengthenMessage(int id);
    void GetStrengthen(int id);

    int strengthenID = 0;
    Ref<Animator> anim;
    Ref<Text> logText;
    Ref<Button> comfirmButton;

private:
    void Update() override;
    void Confirm();
};
