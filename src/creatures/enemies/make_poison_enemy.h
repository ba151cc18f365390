// Turns one potion beside it into poison every turn.
#pragma once

#include "board/game_manager.h"
#include "creatures/enemies/enemy_cards.h"

// Each turn, unless frozen, it replaces the first neighbouring blood card that consents to
// dissolve with a poison card on the same cell.
class MakePoisonEnemy : public EnemyCards {
protected:
    void Act() override {
        if (!isFreezing) DestroyBloodCards();
    }

private:
    void DestroyBloodCards() {
        GameManager& game = *GameManager::instance;
        for (Cards* card : Neighbours()) {
            // A card that refuses to dissolve is passed over for the next.
            if (!card->HasTag(bloodTag) || !card->Dissolve()) continue;
            game.InsPoisonCards(card->Position(), game.otherPrefabs);
            return;
        }
    }
};
