/*
 * Turns the bottles on the board into hit points and poisons the enemies on it. Start reads the
 * saved progress from PhHManager, whose instance must be set by then, and begins the run. Both
 * skills play the shared animation, act on the whole board and then reset their own counter.
 */
#include "creatures/hero/pharmacist_hero.h"

#include "board/cards/blood_cards.h"
#include "board/cards/poison_cards.h"
#include "board/game_manager.h"
#include "creatures/enemies/enemy_cards.h"
#include "creatures/hero/hero_manager.h"

namespace {

constexpr int kMixCooldown = 10;
constexpr int kHpPerBottle = 3;

// Returns how many went off.
template <class Bottle>
int Explode(const std::vector<Bottle*>& bottles) {
    for (auto bottle = bottles.rbegin(); bottle != bottles.rend(); ++bottle) {
        (*bottle)->Boom();
    }
    return static_cast<int>(bottles.size());
}

}  // namespace

void PharmacistHero::Start() {
    GameManager::instance->hero = GameManager::Hero::Pharmacist;
    instance = this;
    InitRelics();
    const HeroManager& progress = *PhHManager::instance;
    BeginRun(progress, StartHp(progress), kMixCooldown);
}

// Mix.
void PharmacistHero::Skill() {
    HeroCard::Skill();
    const int potions = Explode(GameManager::GetAllBlood());
    const int poisons = Explode(GameManager::GetAllPoison());
    // Two potions and one poison heal 9. With no bottles the heal is 0, yet the cooldown is spent.
    AddHp(kHpPerBottle * (potions + poisons));
    SpendSkill(skillCD, PhHManager::instance->skill1Name);
}

// Poison.
void PharmacistHero::SecondSkill() {
    HeroCard::SecondSkill();
    for (EnemyCards* enemy : GameManager::GetAllEnemy()) {
        enemy->SetPoison();
    }
    SpendSkill(secondSkillCD, PhHManager::instance->skill2Name);
}

void PharmacistHero::SetPoison() {
    // Once skill 4 is bought the hero cannot be poisoned.
    if (PhHManager::instance->skill4State != 1) HeroCard::SetPoison();
}
