/*
 * The hero's cell is remembered for one turn: finding it there again strikes, a new cell only
 * warns, and freezing or distance forgets it.
 */
#include "creatures/enemies/warning_enemy.h"

#include "creatures/hero/hero_card.h"

void WarningEnemy::Act() {
    if (isFreezing || !IsBesideHero()) return ForgetHero();

    const Cell heroCell = HeroCard::instance->GetCell();
    if (heroCell == heroLastPos) {
        Strike();
        ShowAction();
    } else {
        SetWarning(true);
        heroLastPos = heroCell;
    }
}

void WarningEnemy::ForgetHero() {
    SetWarning(false);
    heroLastPos = {};
}
