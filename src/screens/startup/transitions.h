// Covers that hide themselves a moment after they are shown.
#pragma once

#include "engine/scene/component.h"

// Leads to the home screen and starts its music.
class Transition : public Component {
public:
    static constexpr float kSeconds = 0.75f;

protected:
    void OnEnable() override { StartSequence(Anim()); }

private:
    Sequence Anim();
};

// Leads into a run and starts it.
class TransitionLogo : public Component {
protected:
    void OnEnable() override { StartSequence(LogoAnim()); }

private:
    Sequence LogoAnim();
};

class OpeningPanel : public Component {
protected:
    void OnEnable() override { StartSequence(OpeningPanelAnim()); }

private:
    Sequence OpeningPanelAnim();
};
