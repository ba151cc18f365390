/*
 * Sets up the assassin's run and his two skills, a swap with the card above and a shot from every
 * flamethrower.
 */
#include "creatures/hero/assassin_hero.h"

#include "board/cards/flamethrower_cards.h"
#include "board/game_manager.h"
#include "creatures/hero/hero_manager.h"

void AssassinHero::Start() {
    GameManager::instance->hero = GameManager::Hero::Assassin;
    instance = this;
    // The relics come before StartHp, which adds the maxHpUp bonus.
    InitRelics();
    const HeroManager& progress = *AsHManager::instance;
    BeginRun(progress, StartHp(progress), CooldownAt(progress.skill1Level));
}

// Jump: changes places with whatever lies above, without meeting it.
void AssassinHero::Skill() {
    HeroCard::Skill();
    Cards* above = Neighbour(Direction::Up);
    // With nothing above, the counter is not spent.
    if (!above) return;
    // Taken before the hero moves, so that the other card gets the place he leaves.
    const Vec3 from(GridToWorld(GetCell()), 0);
    Object().SetPosition(above->Position());
    above->Object().SetPosition(from);
    SpendSkill(skillCD, AsHManager::instance->skill1Name);
}

// Start.
void AssassinHero::SecondSkill() {
    HeroCard::SecondSkill();
    for (FlamethrowerCards* flamethrower : GameManager::GetAllFlamethrower()) {
        flamethrower->FireSkill();
    }
    SpendSkill(secondSkillCD, AsHManager::instance->skill2Name);
}
