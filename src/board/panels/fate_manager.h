// The fate panel: it draws a fate, turns its card over, and applies it at the player's next press.
#pragma once

#include <string>

#include "engine/scene/component.h"

class Animator;
class Text;

class FateManager : public Component {
public:
    static constexpr int kFateCount = 10;

    // The draw; or the confirmation, once a fate is drawn.
    void ChooseFate();
    void Confirm();
    Sequence FateAnim();

    Ref<Animator> anim;
    Ref<Text> logText;
    bool confirmed = false;   // a fate is drawn and waits for the press
    bool stopUpdate = false;  // its name has been shown
    bool isOver = false;      // a press confirms
    int fateNum = 0;          // from 1
    std::string fateLog;

protected:
    void Start() override { ChooseFate(); }

private:
    void Update() override;
    void ShowResult();
};
