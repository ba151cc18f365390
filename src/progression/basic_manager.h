// The four masteries that every hero shares: their levels, their sale and their part of the upgrade panel.
#pragma once

#include <array>

#include "engine/base/guarded_int.h"
#include "engine/scene/component.h"

class Text;

// The values serve as indexes into the mastery table, so they must stay consecutive from 0 and in
// this order.
enum class Mastery { Melee, Ranged, Potion, HitPoints };

// The loops run over this list, and its size sets that of the mastery table. A new mastery needs
// an entry here and its own case in Fields, whose default would otherwise hand it the hit point
// members.
inline constexpr std::array kMasteries{Mastery::Melee, Mastery::Ranged, Mastery::Potion, Mastery::HitPoints};

class BasicManager : public Component {
public:
    // Empty until Start has run.
    static inline Ref<BasicManager> instance;

    static constexpr int nAMax = 20;
    static constexpr int rAMax = 20;
    static constexpr int bloodMax = 20;
    static constexpr int hpMax = 20;

    // The fields of one mastery.
    struct MasteryFields {
        // Refers to the manager's member, so the struct must not outlive the manager.
        GuardedInt& level;
        int maxLevel;
        Ref<SceneObject>& up;
        Ref<Text>& nameText;
        Ref<Text>& levelText;
        Ref<Text>& messageText;
        Ref<Text>& moneyText;
        Ref<SceneObject>& levelUpEffect;
    };

    MasteryFields Fields(Mastery mastery);
    // Of a hero's skill 1, 2 or 3.
    Ref<SceneObject>& SkillLevelUpEffect(int number);

    void NALevelUp() { LevelUp(Mastery::Melee); }
    void RALevelUp() { LevelUp(Mastery::Ranged); }
    void BloodLevelUp() { LevelUp(Mastery::Potion); }
    void HPLevelUp() { LevelUp(Mastery::HitPoints); }
    void LevelUp(Mastery mastery);
    // The price of going from skillLevel to the next level.
    static int GetLevelUpMoney(int skillLevel);

    void SetBasicText();
    void LoadMessage();
    void SaveMessage();

    // These starting values last until LoadMessage replaces them with the saved levels.
    GuardedInt normalArmsLevel = 1, remoteArmsLevel = 1, bloodLevel = 1, hpLevel = 1;

    Ref<SceneObject> nAUp, rAUp, bloodUp, hpUp;
    Ref<Text> nANameText, rANameText, bloodNameText, hPNameText;
    Ref<Text> nAText, rAText, bloodText, hPText;
    Ref<Text> nAMessageText, rAMessageText, bloodMessageText, hPMessageText;
    Ref<Text> nAMoneyText, rAMoneyText, bloodMoneyText, hPMoneyText;
    Ref<SceneObject> skill1LevelUpEffect, skill2LevelUpEffect, skill3LevelUpEffect;
    Ref<SceneObject> base1LevelUpEffect, base2LevelUpEffect, base3LevelUpEffect, base4LevelUpEffect;

protected:
    void Start() override;

private:
    // Overwrites and saves all four levels, at the cap or at 1.
    void Reset(bool toMaximum);
};
