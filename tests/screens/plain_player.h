// A player who looks no further than the next card, and touches the game only by tapping it.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "board/cards/arms_cards.h"
#include "board/cards/stairs_cards.h"
#include "content/cards/card_id.h"
#include "creatures/enemies/enemy_cards.h"
#include "play/run_fixture.h"

// Keeps a reference to the game, which must therefore outlive the player. After a Restart the same
// player can go on, because the managers are looked up afresh at each step.
class PlainPlayer {
public:
    explicit PlainPlayer(Game& game) : game(game) {}

    // Plays the run, and tries again after a defeat. False when half an hour was not enough.
    bool PlayUntil(const std::function<bool()>& done) {
        // Half an hour on the game's own clock, not in real time.
        const double deadline = game.world->clock.time + 30 * 60;
        while (!done() && game.world->clock.time < deadline) {
            // While the board is busy a panel may be waiting for an answer; a card is tapped only
            // once the board accepts input.
            if (GameManager::instance->ismoving) {
                AnswerPanel();
                game.Wait(0.1f);
            } else {
                game.Tap(CellPoint(BestNeighbour().GetCell()));
            }
        }
        return done();
    }

    bool reckless = false;  // takes on every enemy, and climbs no further

private:
    Cards& BestNeighbour() {
        std::vector<std::pair<int, Cards*>> choices;
        for (Cards* card : HeroCard::instance->Neighbours()) {
            // Nearness to the stairs counts 4 a step, so a potion worth 14 to a wounded hero falls
            // to 6 when it lies two steps away. The small whim breaks ties and keeps the player
            // from pacing to and fro.
            choices.emplace_back(Appeal(*card) - 4 * StepsToStairs(*card) + whim.Int(0, 5), card);
        }
        // The highest score wins. The list must not be empty, so the hero needs at least one
        // neighbour.
        return *std::ranges::max(choices, {}, &std::pair<int, Cards*>::first).second;
    }

    int Appeal(const Cards& card) const {
        const HeroCard& hero = *HeroCard::instance;
        // Enemies outweigh everything and the stairs are the last resort, which brings a defeat
        // about quickly.
        if (reckless) return card.IsEnemy() ? 100 : card.id == CardId::Stairs ? -100 : 0;
        if (const auto* enemy = dynamic_cast<const EnemyCards*>(&card)) {
            // Unarmed, the hero fights only with more than three times the enemy's health: against
            // 4 he needs at least 13.
            return hero.attackPower > 0 || hero.hp > 3 * enemy->hp ? 8 : -8;
        }
        if (const auto* weapon = dynamic_cast<const ArmsCards*>(&card)) {
            return weapon->attackPower > hero.attackPower ? 12 : -2;
        }
        if (card.id == CardId::Stairs) return 100;
        if (card.id == CardId::Potion) return hero.hp < hero.maxHp ? 14 : 0;
        const bool hurts = card.id == CardId::Poison || card.id == CardId::Spikes ||
                           card.id == CardId::Flamethrower || card.id == CardId::Bomb;
        return hurts ? -4 : 0;
    }

    static int StepsToStairs(const Cards& card) {
        const auto& stairs = GameManager::instance->stairsCards;
        // Without stairs on the board the distance drops out of the score.
        if (stairs.empty() || !stairs.front()) return 0;
        const Cell from = card.GetCell();
        const Cell to = stairs.front()->GetCell();
        return std::abs(from.x - to.x) + std::abs(from.y - to.y);
    }

    void AnswerPanel() {
        if (GameManager::instance->fateShop) return game.Tap(game.device.screen / 2.f);
        // Presses at most one button per call. After a win nothing here is pressed, so
        // RestartButton cannot sweep the win away before the caller's condition sees it.
        for (const char* name : {"TakePick1", "LeaveShop", "GiveUpButton", "RestartButton"}) {
            const SceneObject* button = game.Find(name);
            if (button && game.CanTap(*button) && !game.Find("gameWinUI")) return game.Tap(*button);
        }
    }

    Game& game;
    // A fixed seed, so a player makes the same sequence of whims each time.
    SeededRandom whim{1};
};
