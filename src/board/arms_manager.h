// Chooses the weapon for each new weapon card. Later stages have fewer swords and more elements.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

class ArmsManager : public Component {
public:
    // The weapons of one kind: the plain one, then the three elements.
    using Family = std::array<Template, 4>;

    static inline Ref<ArmsManager> instance;
    static constexpr float swordRate = 70;
    static constexpr int noPropertyRate = 80;

    Template InsArms(int level);
    Template InsSword(int level) const { return DrawElement(sword, level); }
    Template InsDoubleheadSpear(int level) const { return DrawElement(doubleheadSpear, level); }
    Template InsHammer(int level) const { return DrawElement(hammer, level); }
    Template InsBow(int level) const { return DrawElement(bow, level); }
    Template InsWand(int level) const { return DrawElement(wand, level); }

    Family sword;
    Family bow;
    Family wand;
    Family doubleheadSpear;
    Family hammer;

    // How far each kind's share moves from one stage to the next.
    float swordRateChange = 2.3f;
    float doubleheadSpearChange = 0.3f;
    float hammerRateChange = 0.4f;
    float bowRateChange = 0.7f;
    float wandRateChange = 0.9f;

    // The thresholds of the last choice, for a draw from 0 to 100.
    float newSwordRate = 0;
    float newDoubleheadSpearRate = 0;
    float newHammerRate = 0;
    float newBowRate = 0;
    float newWandRate = 0;

protected:
    void Awake() override { instance = this; }

private:
    static Template DrawElement(const Family& family, int level);
    Template DrawAnyWeapon() const;
    void SetThresholds(int level);
};
