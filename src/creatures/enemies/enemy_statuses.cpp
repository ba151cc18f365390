// Poison, burn and freeze on an enemy.
#include <algorithm>

#include "board/effects/effect_manager.h"
#include "board/game_manager.h"
#include "board/music_manager.h"
#include "creatures/enemies/enemy_cards.h"
#include "creatures/hero/hero_card.h"
#include "creatures/hero/hero_manager.h"
#include "creatures/status_tints.h"
#include "engine/base/log.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "progression/relics/relics_manager.h"

namespace {

// Puts poison, burn and freeze on an enemy and runs them down. Afflict maps the weapon's element
// to a setter, and each setter clears the old status before it starts its own. The ticks run once
// in each enemy turn: poison nibbles, while freeze and burn count down to a single event. All
// three share the figure's tint, which each clear sets back to white.
constexpr int kBurnTurns = 3;
constexpr int kBurnDamage = 3;
constexpr int kFrozenTurns = 3;

}  // namespace

void EnemyCards::Afflict(Property element) {
    if (isBroken) return;
    if (element == Property::Fire) SetBurn();
    if (element == Property::Ice) SetFrozen();
    if (element == Property::Poison) SetPoison();
}

// Kinds that are immune call this in place of a setter, so neither a status nor a tint is applied.
void EnemyCards::ShrugOffStatus() {
    Log::Info("免疫");
}

void EnemyCards::SetPoison() {
    // Must come before the new tint, because clearing an old status paints the figure white.
    StateClear();
    MusicManager::PlayEffectSound(MusicManager::a_Poison);
    effect->PoisonEffect_Play();
    Figure().color = kPoisonTint;
    isPoisoning = true;
}

void EnemyCards::SetBurn() {
    StateClear();
    effect->FireEffect_Play();
    Figure().color = kBurnTint;
    burningTime = kBurnTurns;
    isBurning = true;
}

void EnemyCards::SetFrozen() {
    StateClear();
    MusicManager::PlayEffectSound(MusicManager::a_Frozen);
    effect->FrozenEffect_Play();
    role->Get<Animator>().speed = 0;
    Figure().color = kFreezeTint;
    // The tick runs before Act, so a count of 3 keeps the enemy frozen through two actions and
    // frees it for the third.
    freezingTime = kFrozenTurns + HeroCard::instance->iceUp;
    isFreezing = true;
}

void EnemyCards::StateClear() {
    FrozenClear();
    BurnClear();
    PoisonClear();
}

void EnemyCards::FrozenClear() {
    if (!isFreezing) return;
    isFreezing = false;
    freezingTime = 0;
    effect->FrozenEffect_disapper();
    role->Get<Animator>().speed = 1;
    Figure().color = kWhite;
}

void EnemyCards::BurnClear() {
    if (!isBurning) return;
    isBurning = false;
    burningTime = 0;
    Figure().color = kWhite;
}

void EnemyCards::PoisonClear() {
    // Healing calls this for any enemy. Without the check, it would wipe the tint of a frozen or
    // burning one.
    if (!isPoisoning) return;
    isPoisoning = false;
    effect->PoisonEffect_Stop();
    Figure().color = kWhite;
}

// Poison lasts until it is cured, and never takes the last hit point.
void EnemyCards::TickPoison() {
    if (!isPoisoning || hp <= 1) return;
    const int strength = RelicsManager::instance->poisonUp ? HeroCard::instance->poisonUp : 1;
    // Strength 3 against 3 hit points takes 2. Since 1 always remains, no death check follows.
    LoseHp(std::min(strength, hp - 1));
}

void EnemyCards::TickFreeze() {
    // The zero test comes first, so an enemy that is not frozen never counts below 0.
    if (freezingTime == 0 || --freezingTime > 0) return;
    MusicManager::PlayEffectSound(MusicManager::a_IceBroken);
    FrozenClear();
}

// A burn smoulders, and then strikes once.
void EnemyCards::TickBurn() {
    if (burningTime == 0 || --burningTime > 0) return;
    HeroCard& hero = *HeroCard::instance;
    const bool fireHero = GameManager::instance->hero == GameManager::Hero::Fire;
    MusicManager::PlayEffectSound(MusicManager::a_Fire);
    // With fireUp 1 and a fire hero's skill3Level of 2, this deals 6. The call is virtual, so
    // BossLv5 may dodge it, and it can kill, which is why UpdateTextAfter checks isBroken again.
    BeHit_Other(kBurnDamage + hero.fireUp + (fireHero ? hero.skill3Level : 0));
    if (fireHero && FiHManager::instance->skill4State == 1) {
        hero.AddHpWithoutLog(1);
        ++hero.burnAddHp;
    }
    effect->FireEffect_Play();
    BurnClear();
}
