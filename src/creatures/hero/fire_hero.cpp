/*
 * Sets up the fire hero's run and her two skills, both of which work through fire.
 */
#include "creatures/hero/fire_hero.h"

#include "board/game_manager.h"
#include "creatures/enemies/enemy_cards.h"
#include "creatures/hero/hero_manager.h"

void FireHero::Start() {
    GameManager::instance->hero = GameManager::Hero::Fire;
    instance = this;
    InitRelics();
    const HeroManager& progress = *FiHManager::instance;
    BeginRun(progress, StartHp(progress), CooldownAt(progress.skill1Level));
}

// Quenching.
void FireHero::Skill() {
    HeroCard::Skill();
    // Bare hands cannot be set alight, and the counter is kept.
    if (attackPower <= 0) return;
    // Only the element changes; way and power are passed back as they were.
    SetArms(Property::Fire, attackWay, attackPower);
    SpendSkill(skillCD, FiHManager::instance->skill1Name);
}

// Fire Ring.
void FireHero::SecondSkill() {
    HeroCard::SecondSkill();
    for (Cards* card : Neighbours()) {
        // Neighbours that are not EnemyCards are skipped, and the skill is spent even if nothing
        // burns.
        if (auto* enemy = dynamic_cast<EnemyCards*>(card)) enemy->SetBurn();
    }
    SpendSkill(secondSkillCD, FiHManager::instance->skill2Name);
}
