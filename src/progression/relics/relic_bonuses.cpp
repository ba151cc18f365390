// What the worn relics give the hero of a run.
#include "board/game_manager.h"
#include "creatures/hero/hero_card.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "progression/relics/relics.h"
#include "progression/relics/relics_manager.h"

namespace {

// Multiplied by the level alone: a relic at level 2 gives 4.
constexpr int kArmorHealingPerLevel = 2;

int AmountOf(RelicNumber number) {
    return Relics::Numbered(number).Amount();
}

}  // namespace

// Copies the bonuses of the relics whose flags are set, and needs an existing hero. It assigns
// where Picks::Apply adds, so it has to run before any pick is taken or it would overwrite that
// pick's share. Bonuses without a set flag keep their value.
void RelicsManager::Init() {
    HeroCard& hero = *HeroCard::instance;
    if (cureNewLevel) hero.cureNewLevel = AmountOf(R_CureNewLevel);
    if (powerUpNewLevel) hero.powerUpNewLevel = AmountOf(R_PowerUpNewLevel);
    if (swordUp) hero.normalUp = AmountOf(R_SwordUp);
    if (bowUp) hero.remoteUp = AmountOf(R_BowUp);
    if (recoverArms) hero.recoverArms = AmountOf(R_RecoverArms);
    if (fireUp) hero.fireUp = AmountOf(R_FireUp);
    if (iceUp) hero.iceUp = AmountOf(R_IceUp);
    if (poisonUp) hero.poisonUp = AmountOf(R_PoisonUp);
    if (cureWithoutArms) hero.cureWithoutArms = AmountOf(R_CureWithoutArms);
    if (poisonAddPower) hero.poisonAddPower = AmountOf(R_PoisonAddPower);
    if (moneyUp) hero.moneyUp = AmountOf(R_MoneyUp);
    if (ignoreStabs) {
        hero.ignoreStab = true;
        // At level 2 the power is 1 + 2, and ten per power makes 30.
        hero.ignoreBoom = AmountOf(R_IgnoreStabs);
    }
    if (wandEffectUp) hero.wandEffectUp = AmountOf(R_WandEffectUp);
    if (revival) hero.revival = true;
    if (maxHPUp) {
        hero.maxHpUp = AmountOf(R_MaxHPUp);
        // Worked out from the level and not the power: at level 3 the hero gets 8 for maxHpUp and
        // 6 here.
        hero.bloodUp = Relics::Numbered(R_MaxHPUp).level * kArmorHealingPerLevel;
    }
    if (ignorePosion) {
        hero.ignorePosion = true;
        hero.poisonArmsUp = AmountOf(R_IgnorePoison);
    }
}

void RelicsManager::ClearRelics() {
    // Replaces only the flags; the rest of the manager and the saved levels stay.
    static_cast<RelicFlags&>(*this) = {};
    GameManager::instance->relicsImage_GameUI->Object().Hide();
    GameManager::instance->relicsBox_GameUI->Hide();
}
