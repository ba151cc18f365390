// Warns, then strikes for 1. It leaves a grave when it dies, from which it rises again.
#pragma once

#include "board/game_manager.h"
#include "creatures/enemies/warning_enemy.h"
#include "engine/ui/text.h"

class ResurrectionEnemy : public WarningEnemy {
public:
    Template tomeStoneCard;
    int resurrectCount = 3;

protected:
    void Start() override {
        WarningEnemy::Start();
        apText->SetNumber(kDamage);
    }

    void Strike() override { StrikeHero(kDamage); }
    bool AlwaysLeavesRemains() const override { return true; }
    bool RaisesStairsLate() const override { return true; }
    void LeaveRemains() override { InsTombStoneCards(); }

private:
    static constexpr int kDamage = 1;

    void InsTombStoneCards() { GameManager::instance->SpawnEnemy(tomeStoneCard, Position()); }
};
