/*
 * Sets up a run without relics, whose blast grows with the skill counter.
 */
#include "creatures/hero/fate_hero.h"

#include "board/game_manager.h"
#include "creatures/enemies/enemy_cards.h"
#include "creatures/hero/hero_manager.h"
#include "engine/ports/random.h"
#include "engine/ui/text.h"
#include "progression/basic_manager.h"

namespace {

constexpr int kBlastCooldown = 15;

}  // namespace

void FateHero::Start() {
    GameManager::instance->hero = GameManager::Hero::Fate;
    instance = this;
    const HeroManager& progress = *FaHManager::instance;
    // Each hpLevel adds one hit point here, not the two that StartHp gives.
    BeginRun(progress, progress.hp + BasicManager::instance->hpLevel, kBlastCooldown);
}

void FateHero::Skill() {
    HeroCard::Skill();
    // Drawn before the counter is cleared: at 15 the bounds are 16 and 18.
    const int power = Random::Int(skillCD + 1, skillCD + 3);
    for (EnemyCards* enemy : GameManager::GetAllEnemy()) {
        enemy->BeHit_Boom(power);
    }
    skillCD = 0;
    SetSkillText();
    GameManager::instance->skillCDText->SetNumber(skillCD);
}

void FateHero::SecondSkill() {
    secondSkillCD = 0;
    SetSkillText();
    HeroCard::SecondSkill();
}
