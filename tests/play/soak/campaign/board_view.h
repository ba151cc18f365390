// The board as a player knows it: what the cards show, and what their descriptions say they do.
// Who carries the key and what will be drawn next are not in it.
#pragma once

#include <array>
#include <cstdint>

#include "board/cards/weapon.h"
#include "board/direction.h"

namespace campaign {

enum class Kind : std::uint8_t {
    Path,
    Unknown,  // whatever is dealt where a card has left
    Enemy,
    Weapon,
    Potion,
    Poison,
    Coins,
    Spikes,
    Flamethrower,
    Bomb,
    Rock,
    Chest,
    Fate,
    Shop,
    Transfer,
    Stairs,
};

// Where an enemy hurts the hero.
enum class Reach : std::uint8_t { Nowhere, BesideAfterWarning, Beside, InLine, Anywhere };

// What a kind of enemy does.
struct Habits {
    Reach reach = Reach::Nowhere;
    std::int8_t attack = 0;
    std::int8_t weakens = 0;
    std::int8_t heals = 0;   // itself, every turn
    std::int8_t thorns = 0;  // for a hero who hits it with a weapon
    bool poisons = false;
    bool halvesBlows = false;
    bool shrugsOffStatuses = false;
    bool leavesBomb = false;
    bool leavesGrave = false;
    bool evolvesAlone = false;
    bool guardsStairs = false;  // the boss of the stage
};

struct Tile {
    Kind kind = Kind::Path;
    int number = 0;  // the one on the card: hit points, power, healing or coins
    int fullHp = 0;
    AttackWay way = AttackWay::Null;
    Property element = Property::Null;
    Habits habits;
    std::uint8_t armedSides = 0;  // of a trap, a bit for each direction
    std::uint8_t aim = 0;         // of an archer, the lines in which it saw the hero
    std::int8_t fuse = 0;
    std::int8_t frozen = 0;  // turns left
    std::int8_t burning = 0;
    bool poisoned = false;
    bool warning = false;
};

struct Weapon {
    int power = 0;
    AttackWay way = AttackWay::Null;
    Property element = Property::Null;
};

// What stays the same during a turn's thinking: skills, relics and picks.
struct Talents {
    int maxHp = 0;
    int forgedPower = 0;
    int cleave = 0;    // the warrior's
    int backstab = 0;  // the assassin's
    int keptAfterKill = 0;
    int healedAfterBrawl = 0;
    int staffDamage = 0;
    int frozenTurns = 0;
    int burnDamage = 0;
    int bombPower = 0;  // of the bomb that an enemy may leave
    bool poisonProof = false;
};

struct BoardView {
    Tile& At(Cell cell) { return tiles[Index(cell)]; }
    const Tile& At(Cell cell) const { return tiles[Index(cell)]; }

    std::array<Tile, kAllCells.size()> tiles;  // the hero's own is a path
    Cell hero;
    int hp = 0;
    bool poisoned = false;
    Weapon weapon;
    int turnsToForge = 0;
    Talents talents;

private:
    static int Index(Cell cell) { return (cell.x - 1) * kBoardSize + cell.y - 1; }
};

constexpr bool IsOnBoard(Cell cell) {
    return cell.x >= 1 && cell.x <= kBoardSize && cell.y >= 1 && cell.y <= kBoardSize;
}

constexpr int Distance(Cell a, Cell b) {
    return (a.x > b.x ? a.x - b.x : b.x - a.x) + (a.y > b.y ? a.y - b.y : b.y - a.y);
}

constexpr std::uint8_t SideBit(Direction side) {
    return 1 << static_cast<int>(side);
}

// One bit for the same column and one for the same row.
constexpr std::uint8_t SharedLines(Cell a, Cell b) {
    return (a.x == b.x ? 1 : 0) | (a.y == b.y ? 2 : 0);
}

// Of a run that waits for the player's move.
BoardView LookAtBoard();

}  // namespace campaign
