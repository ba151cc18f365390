// Takes aim at a hero in its row or column, and shoots for as long as the hero stays in that line.
#pragma once

#include "creatures/enemies/enemy_cards.h"
#include "creatures/hero/hero_card.h"

class RemoteEnemy : public EnemyCards {
public:
    Template bullet;
    bool readyX = false;  // the hero stood in its column a turn ago
    bool readyY = false;  // or in its row

protected:
    void Act() override {
        const Cell hero = HeroCard::instance->GetCell();
        const bool inColumn = !isFreezing && hero.x == GetCell().x;
        const bool inRow = !isFreezing && hero.y == GetCell().y;
        SetWarning(inColumn || inRow);
        if ((inColumn && readyX) || (inRow && readyY)) RemoteAttack();
        readyX = inColumn;
        readyY = inRow;
    }

private:
    void RemoteAttack() {
        HeroCard::instance->BeHit_Attack(ap);
        Shoot(bullet, Position(), TowardsHero());
        ShowAction();
    }
};
