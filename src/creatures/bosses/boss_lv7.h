// The skeleton king heals one wounded enemy every turn, and raises a skeleton on a blank card every third.
#pragma once

#include "board/cards/blank_cards.h"
#include "board/game_manager.h"
#include "creatures/enemies/enemy_cards.h"
#include "engine/ports/random.h"

class BossLv7 : public EnemyCards {
public:
    Template skeleton;
    int skillTime = 0;  // turns until the next summons

protected:
    void Start() override {
        EnemyCards::Start();
        skillTime = kSummonsTurns;
    }

    void Act() override {
        if (isFreezing) return;
        HealFirstWounded();
        if (--skillTime == 0) skillTime = Summon() ? kSummonsTurns : 1;
    }

private:
    static constexpr int kSummonsTurns = 3;

    bool Summon() {
        GameManager& game = *GameManager::instance;
        if (game.blankCards.empty()) return false;
        BlankCards& blank = *Random::Pick(game.blankCards);
        if (!blank.Dissolve()) return false;
        game.SpawnEnemy(skeleton, blank.Position());
        return true;
    }
};
