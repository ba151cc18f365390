// Recognises swipes anywhere that the interface leaves free.
#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

class SwipeGesture : public Component {
public:
    Signal onBegin;  // the touch has become a swipe
    Signal onUp;     // one of these four when it is released, unless it was taken back to its start
    Signal onDown;
    Signal onLeft;
    Signal onRight;

private:
    void Update() override;

    bool swiping = false;
};
