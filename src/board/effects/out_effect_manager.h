// The templates of the effects that stand free of any card. Each removes itself when it has played.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

class OutEffectManager : public Component {
public:
    static inline Ref<OutEffectManager> instance;

    Template boomHitEffect;
    Template boomEffect;
    Template appearEffect;
    Template disapperEffect;
    Template hitNormalEffect;
    Template hitHammerEffect;
    Template hitDHSpearEffect;  // has the ParticleSystem that is turned towards the hero
    Template skillReadyEffect;
    Template unloockEffect;
    Template fireballEffect;
    Template reliveEffect;
    Template miss;

protected:
    void Start() override { instance = this; }
};
