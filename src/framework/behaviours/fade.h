// Fades a group of graphics in real time, as the start-up logos do.
#pragma once

#include "engine/scene/component.h"

class RVFade : public Component {
public:
    // Every graphic on this object and on its active descendants; at once when `dur` is 0.
    void Fade(float dur, float to_alpha);
};

// One logo of the start-up sequence. The times are real seconds.
struct LogoStruct {
    Ref<RVFade> animation;
    float start_delay = 0;
    float fadein = 0;
    float dur = 0;
    float fadeout = 0;
};
