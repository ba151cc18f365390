// Recognises swipes anywhere that the interface leaves free.
#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

class SwipeGesture : public Component {
public:
    Signal onBegin;  // the touch has become a swipe
    Signal onUp;     // one of these four when it is released
    Signal onDown;
    Signal onLeft;
    Signal onRight;
    Signal onEnd;  // always follows onBegin, however the swipe ends

protected:
    void OnDisable() override { End(); }

private:
    void Update() override;
    void End();

    bool swiping = false;
};
