/*
 * Gives a hero a forged weapon, a small heal and a shield that swallows one hit. Start begins the
 * run from WaHManager's progress, and both hit handlers ask SpendShield before the base class
 * deals damage.
 */
#include "creatures/hero/warrior_hero.h"

#include "board/game_manager.h"
#include "creatures/hero/hero_manager.h"
#include "engine/base/log.h"

namespace {

constexpr int kForgeCooldown = 10;
constexpr int kBandageHp = 4;
constexpr int kEnhancementHp = 5;

}  // namespace

void WarriorHero::Start() {
    GameManager::instance->hero = GameManager::Hero::Warrior;
    instance = this;
    InitRelics();
    const HeroManager& progress = *WaHManager::instance;
    // skill4State is 0 or 1, so the purchase adds 5 hit points or nothing.
    BeginRun(progress, StartHp(progress) + kEnhancementHp * progress.skill4State, kForgeCooldown);
}

// Forge.
void WarriorHero::Skill() {
    HeroCard::Skill();
    // Replaces the weapon in hand, even a stronger one: skillLevel 3 gives power 4.
    SetArms(Property::Null, AttackWay::Normal, skillLevel + 1);
    SpendSkill(skillCD, WaHManager::instance->skill1Name);
}

// Bandage.
void WarriorHero::SecondSkill() {
    HeroCard::SecondSkill();
    // At full health the skill is not spent, so its counter stays full.
    if (hp >= maxHp) return;
    AddHp(kBandageHp);
    SpendSkill(secondSkillCD, WaHManager::instance->skill2Name);
}

void WarriorHero::BeHit_Attack(int power) {
    if (!SpendShield()) HeroCard::BeHit_Attack(power);
}

void WarriorHero::BeHit_Boom(int power) {
    if (!SpendShield()) HeroCard::BeHit_Boom(power);
}

bool WarriorHero::SpendShield() {
    if (!beProtected) return false;
    Log::Debug("护盾保护");
    beProtected = false;
    return true;
}
