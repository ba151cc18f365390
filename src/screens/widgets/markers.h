// Behaviours that do nothing but mark an object or hold a value.
#pragma once

#include "engine/scene/component.h"

class Text;

class OnlineTime : public Component {
public:
    Ref<Text> onlineTimeText;
};

class FPSDisplay : public Component {
public:
    float deltaTime = 0;
};

class rorororo : public Component {};

class DailyRewardsManager : public Component {};

// Marks the texts of a hero's upgrade page.
class HeroMessageText : public Component {
public:
    static inline Ref<HeroMessageText> instance;

protected:
    void Start() override { instance = this; }
};

struct VersionConfig {
    static constexpr int bundleVersion = 3;
};
