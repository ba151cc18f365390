// The broken weapon that spins away from the hero.
#pragma once

#include <array>

#include "board/cards/weapon.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class ArmsFlyManager : public Component {
public:
    // Without an element, then poison, fire and ice.
    using ByElement = std::array<Template, 4>;

    static inline Ref<ArmsFlyManager> instance;

    ByElement swordFly;
    ByElement doubleheadSpearFly;
    ByElement hammerFly;
    ByElement bowFly;
    ByElement wandFly;

    // An empty template for bare hands.
    Template ArmsFly(Property property, AttackWay attackWay) const;

protected:
    void Start() override { instance = this; }
};

class ArmsFly : public Component {
public:
    int speed = 0;  // of the spin

protected:
    void Start() override { StartSequence(Fly()); }

private:
    void Update() override;
    Sequence Fly();
};
