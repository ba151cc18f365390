// The user's record of one of the sixteen relics: its level, its power and its texts.
#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/guarded_int.h"
#include "engine/scene/component.h"
#include "engine/scene/sprite.h"

// A relic's place in UIManager::relics. The worn slots save these numbers, so their order is fixed.
enum RelicNumber {
    R_CureNewLevel,
    R_PowerUpNewLevel,
    R_SwordUp,
    R_BowUp,
    R_RecoverArms,
    R_FireUp,
    R_IceUp,
    R_PoisonUp,
    R_CureWithoutArms,
    R_PoisonAddPower,
    R_MoneyUp,
    R_IgnoreStabs,
    R_WandEffectUp,
    R_Revival,
    R_MaxHPUp,
    R_IgnorePoison,
};

constexpr int kRelicCount = R_IgnorePoison + 1;

class Relics : public Component {
public:
    // The tint of a relic that the user does not own yet.
    static constexpr Color kSilhouette = kBlack.WithAlpha(0.4f);

    explicit Relics(RelicNumber number);

    static Relics& Numbered(int number);

    // Set and clear the relic's flag in the RelicsManager.
    void SetRelics();
    void DeleteRelics();

    bool IsOwned() const { return level > 0; }
    bool CanLevelUp() const { return level < maxLevel; }
    void LevelUp();
    // The figure that the relic's text names and that it gives the hero.
    int Amount() const;

    // Loads the record and writes its name and text.
    void GetRelicsMessage();
    void LoadMessage();
    void SaveMessage();

    const RelicNumber number;
    const int id;  // in the card table
    const bool rare;
    const GuardedInt basePower;
    const GuardedInt maxLevel = 3;
    GuardedInt level;  // 0 until it is first drawn
    GuardedInt totalPower;

    Sprite relicsSprite;
    std::string relicsName;
    std::string relicsMessage;

protected:
    void OnEnable() override { GetRelicsMessage(); }
};
