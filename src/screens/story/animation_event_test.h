// The events through which a cut-scene's animation drives its dialogue.
#pragma once

#include "engine/scene/component.h"

class Animator;

class AnimationEventTest : public Component {
public:
    static inline Ref<AnimationEventTest> instance;

    // The next line; taps advance the dialogue from now on.
    void ShowText();
    // The same, and the cut-scene pauses.
    void StopAnim();
    // The cut-scene goes on, and taps do nothing.
    void ContinueAnim();

    Ref<Animator> animator;

protected:
    void Awake() override { instance = this; }
};
