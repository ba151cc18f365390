// The tutorial's monster. Nothing about it is left to chance, since the instructions count on each step.
#pragma once

#include "board/game_manager.h"
#include "creatures/enemies/enemy_cards.h"

class TutorialEnemy : public EnemyCards {
public:
    explicit TutorialEnemy(bool withKey) : withKey(withKey) {}

    void AddKeyEnemyRate() override {
        EnemyCards::AddKeyEnemyRate();
        GameManager::instance->ShowTutorialText();
    }

protected:
    void Start() override {
        EnemyCards::Start();
        hp = maxHP = 1;
        enemyWithKey = withKey;
        UpdateText();
    }

private:
    const bool withKey;
};
