/*
 * Spreads a weapon's blow to cards other than its target. SplashAround picks one pattern by the
 * attack way. Cleave and HitEveryEnemy take their damage from the hero's bonuses, while Pierce,
 * StabBehindHero and Quake work from the dealt amount and hand each card to Splash.
 */
#include "creatures/enemies/weapon_splash.h"

#include "board/effects/out_effect_manager.h"
#include "board/game_manager.h"
#include "creatures/enemies/enemy_cards.h"
#include "creatures/hero/hero_card.h"

namespace {

constexpr int kArrowReach = 2;  // cells behind the target

// Only a staff passes its element on to bosses.
void Splash(Cards& card, Property element, int damage) {
    card.BeHit_Other(damage);
    // The tag guards the cast, so a card with enemyTag must be an EnemyCards.
    if (card.HasTag(Cards::enemyTag)) static_cast<EnemyCards&>(card).Afflict(element);
}

void Cleave(const EnemyCards& target) {
    const HeroCard& hero = *HeroCard::instance;
    for (Cards* card : hero.Neighbours()) {
        if (card == &target || !card->IsEnemy()) continue;
        // The third skill's level is the whole damage; the weapon's power and element play no
        // part.
        card->BeHit_Other(hero.skill3Level);
        Instantiate(OutEffectManager::instance->hitNormalEffect, card->Position());
    }
}

void HitEveryEnemy(const EnemyCards& target, Property element) {
    for (EnemyCards* enemy : GameManager::GetAllEnemy()) {
        if (enemy == &target) continue;
        // With wandEffectUp at 2, every other enemy takes 3, whatever the staff's power.
        enemy->BeHit_Other(HeroCard::instance->wandEffectUp + 1);
        enemy->Afflict(element);
    }
}

void Pierce(const EnemyCards& target, Property element, int damage) {
    // For a hero left of the target this steps right, so the arrow flies on behind it.
    const Cell step = Offset(Opposite(target.TowardsHero()));
    Cell cell = target.GetCell();
    for (int passed = 0; passed < kArrowReach; ++passed) {
        cell = cell + step;
        Cards* card = Cards::FindCard(cell);
        // A cell without a card ends the flight, even with reach left.
        if (!card) return;
        Splash(*card, element, damage);
    }
}

void StabBehindHero(const EnemyCards& target, Property element, int damage) {
    // For a target above the hero the direction is down, which gives the card below the hero.
    Cards* card = HeroCard::instance->Neighbour(target.TowardsHero());
    if (!card) return;
    Splash(*card, element, damage);
    card->GetDir_DHSpear();
}

// Only an even blow is halved.
void Quake(const EnemyCards& target, Property element, int dealt) {
    // A dealt 6 splashes 3, but a dealt 5 splashes 5.
    const int damage = dealt % 2 == 0 ? dealt / 2 : dealt;
    for (Cards* card : target.Neighbours()) {
        if (card->HasTag(Cards::heroTag)) continue;
        Instantiate(OutEffectManager::instance->hitHammerEffect, card->Position());
        Splash(*card, element, damage);
    }
}

}  // namespace

void SplashAround(const EnemyCards& target, AttackWay way, Property element, int dealt) {
    switch (way) {
        case AttackWay::Normal:
            if (GameManager::instance->hero == GameManager::Hero::Warrior) Cleave(target);
            break;
        case AttackWay::Magic:
            HitEveryEnemy(target, element);
            break;
        case AttackWay::Remote:
            Pierce(target, element, dealt);
            break;
        case AttackWay::DoubleheadSpear:
            StabBehindHero(target, element, dealt);
            break;
        case AttackWay::Hammer:
            Quake(target, element, dealt);
            break;
        case AttackWay::Null:
            break;
    }
}
