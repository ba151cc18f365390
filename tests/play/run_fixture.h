// A short cut into a run, and boards laid out in a few lines:
//
//     RunFixture run({.level = 3});
//     run.Lay({"H e5 . .", "w . b ."});
//     run.Play(2, 1);
//     EXPECT_EQ(run.Hero().hp, 10);
#pragma once

#include <string_view>
#include <vector>

#include "board/cards/cards.h"
#include "board/game_manager.h"
#include "creatures/enemies/enemy_cards.h"
#include "creatures/hero/hero_card.h"
#include "play/game.h"

struct RunOptions {
    int level = 2;
    GameManager::Hero hero = GameManager::Hero::Warrior;
    int goal = 3;  // the endless mode has its own
};

inline constexpr std::string_view kTestUser = "AndroidUser";

// From the home screen into a run, past any dialogue, until nothing covers the board.
void StartRun(Game& game, const RunOptions& options = {});

// Replaces the board, row by row from the top; whatever is left out is blank. The cards have had their
// first step when it returns, and no enemy carries the key.
//   H hero    . blank   e slime   e5 with 5 hit points   1002 enemy by card id   1002:5 both
//   w sword   p potion  x poison  c coin    b bomb       r rock   s spikes       f flamethrower
//   C chest   F fate    S shop    T transfer   K casino  V cave   > stairs
void LayBoard(Game& game, const std::vector<std::string_view>& rows);
// Replaces one card by a registered one from this template, and lets it take its first step.
Cards& PutCard(Game& game, Cell cell, const Template& card);

// The middle of a cell on the screen.
Vec2 CellPoint(Cell cell);
// Steps until the board takes input again. False when it stays locked, as under a panel.
bool WaitForInput(Game& game, float seconds = 5);

class RunFixture : public Game {
public:
    explicit RunFixture(const RunOptions& run = {}, GameOptions game = {});

    static GameManager& Manager() { return *GameManager::instance; }
    static HeroCard& Hero() { return *HeroCard::instance; }

    // The card on a cell if it is of that kind, else null.
    template <class Kind = Cards>
    static Kind* At(int x, int y) {
        return dynamic_cast<Kind*>(Cards::FindCard(x, y));
    }

    void Lay(const std::vector<std::string_view>& rows) { LayBoard(*this, rows); }

    template <class Kind = Cards>
    Kind& Put(int x, int y, const Template& card) {
        return dynamic_cast<Kind&>(PutCard(*this, {x, y}, card));
    }

    void TapCell(int x, int y) { Tap(CellPoint({x, y})); }
    bool Settle(float seconds = 5) { return WaitForInput(*this, seconds); }
    // Taps the cell and waits for the turn to end. Throws when the board does not open again in good order.
    void Play(int x, int y);
};
