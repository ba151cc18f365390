// The two texts that come and go by themselves: the message over the board and the warning toast.
#pragma once

#include "engine/scene/component.h"

class Text;

class ShowMessage : public Component {
public:
    Ref<Text> smText;

protected:
    void Awake() override { StartSequence(DropAndFade()); }

private:
    Sequence DropAndFade();
};

class NotEnoughMoney : public Component {
public:
    Ref<Text> text;

protected:
    void Start() override { StartSequence(Rise()); }

private:
    Sequence Rise();
};
