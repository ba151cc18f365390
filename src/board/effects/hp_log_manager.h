// Floats a number above a card that gains or loses hit points.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Text;

class HPLogManager : public Component {
public:
    static inline Ref<HPLogManager> instance;

    Template logAddHp;
    Template logLostHp;

    void Log_AddHP(const SceneObject& card, int hp) const;
    void Log_LostHP(const SceneObject& card, int hp) const;

protected:
    void Start() override { instance = this; }
};

// One floating number: it swells, shrinks as it rises, and is gone.
class HpLog : public Component {
public:
    static constexpr Vec3 kSmall{0.0025f, 0.0025f, 1};
    static constexpr Vec3 kLarge{0.0075f, 0.0075f, 1};

    Ref<Text> hpText;

protected:
    void Start() override { StartSequence(Float()); }

private:
    Sequence Float();
};
