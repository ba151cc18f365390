/*
 * Plays one move on the caller's BoardView, in place, and returns the gains that the board itself
 * no longer shows. The hero acts on the neighbouring card first; then, unless he climbed or the
 * board was shuffled, the world answers: armed sides turn and bombs tick, enemies act cell by
 * cell, and last come the poison and the forge's countdown. Nothing is drawn at random, so the
 * same board and direction give the same outcome. Hit points may sink below zero here, and the
 * caller has to look for that.
 */
#include "play/soak/campaign/foresight.h"

#include <algorithm>
#include <utility>

#include "play/soak/campaign/bestiary.h"

namespace campaign {
namespace {

constexpr int kForgeTurns = 10;
constexpr int kBombFuse = 3;
constexpr int kBurnTurns = 3;
constexpr int kGraveHp = 2;

// Builds a fresh mask, so that a side which has just been turned is not turned again: with only Up
// armed, only the side clockwise of Up is armed afterwards.
std::uint8_t Turned(std::uint8_t sides) {
    std::uint8_t turned = 0;
    for (const Direction side : kDirections) {
        if (sides & SideBit(side)) turned |= SideBit(Clockwise(side));
    }
    return turned;
}

class Turn {
public:
    explicit Turn(BoardView& view) : view(view), talents(view.talents), start(view.hero) {}

    Gains Play(Direction direction) {
        Activate(direction);
        // After stairs or a transfer the board can't be foreseen, so the view is left as it is and
        // no enemy strikes.
        if (!gains.climbed && !gains.shuffled) WorldTurn();
        return gains;
    }

private:
    // ---- The hero's move

    void Activate(Direction direction) {
        // The target is not checked here: directions that lead off the board must be left out
        // beforehand, as the Thinker does.
        const Cell target = view.hero + Offset(direction);
        Tile& tile = view.At(target);
        switch (tile.kind) {
            case Kind::Enemy:
                // An armed hero strikes from where he stands; an unarmed one pays with his own hit
                // points and may step forward.
                return view.weapon.power > 0 ? Swing(direction) : Brawl(target);
            case Kind::Rock:
                return Hit(target, 1);
            case Kind::Bomb:
                // Hero and bomb trade places, so no cell falls empty: no card is drawn and no
                // enemy moves up, as they would after StepTo. The bomb goes on ticking in the
                // world's turn.
                std::swap(tile, view.At(view.hero));
                view.hero = target;
                return;
            case Kind::Chest:
                ++gains.chests;
                tile = {Kind::Unknown};
                return;
            case Kind::Stairs:
                gains.climbed = true;
                return;
            case Kind::Transfer:
                gains.shuffled = true;
                return;
            default:
                // Take must come first, since StepTo wipes the card.
                Take(target, direction);
                return StepTo(target);
        }
    }

    void Take(Cell cell, Direction direction) {
        const Tile tile = view.At(cell);
        if (tile.kind == Kind::Weapon) view.weapon = {tile.number, tile.way, tile.element};
        if (tile.kind == Kind::Coins) gains.coins += tile.number;
        if (tile.kind == Kind::Poison) Poison();
        if (tile.kind == Kind::Unknown || tile.kind == Kind::Fate) ++gains.gambles;
        if (tile.kind == Kind::Potion) {
            Heal(tile.number);
            view.poisoned = false;
        }
        // Spikes hurt only through the side that the hero enters by: moving Up, he comes in from
        // below, so the Down bit decides.
        if (tile.kind == Kind::Spikes && tile.armedSides & SideBit(Opposite(direction)))
            view.hp -= tile.number;
        // The hero has not stepped yet, so he is burnt if the side that faces him is armed.
        if (tile.kind == Kind::Flamethrower) Blast(cell, tile.number, tile.armedSides);
    }

    void StepTo(Cell target) {
        const Cell left = std::exchange(view.hero, target);
        view.At(target) = {};
        view.At(left) = {Kind::Unknown};
        // The first unfrozen enemy beside the cell just left, in the order of kDirections, moves
        // into it, and the unknown card lands where that enemy stood. The return keeps a second
        // one from following.
        for (const Direction side : kDirections) {
            const Cell cell = left + Offset(side);
            if (IsEnemy(cell) && !view.At(cell).frozen) return std::swap(view.At(left), view.At(cell));
        }
    }

    void Brawl(Cell target) {
        const Tile enemy = view.At(target);
        view.hp -= enemy.number;
        // Comes after the loss, because Heal does nothing for the dead: with 5 hit points against
        // an enemy of 7 he stays at -2.
        Heal(talents.healedAfterBrawl);
        Kill(target);
        // The enemy may have left a bomb or a grave, and then the hero stays where he is.
        if (view.At(target).kind == Kind::Unknown) StepTo(target);
    }

    void Swing(Direction direction) {
        const Cell target = view.hero + Offset(direction);
        Tile& enemy = view.At(target);
        const int backstab = direction == Direction::Down ? talents.backstab : 0;
        const int power = view.weapon.power + backstab;
        // What the blow leaves of the weapon. Power 5 with a backstab of 2 makes 7: against 4 it
        // leaves 3, against 7 nothing, and against 1 it would leave 6 but is held to 5, so the
        // bonus never adds to the weapon.
        const int left = std::min(power - enemy.number, view.weapon.power);
        // Goes before the thorns and the halving, since an enemy that this very blow freezes uses
        // neither.
        Afflict(enemy);
        // Runs before Hit, which may put another card in the enemy's place; it passes on no more
        // than the enemy could take.
        Splash(direction, std::min(power, enemy.number));
        if (!enemy.frozen) view.hp -= enemy.habits.thorns;
        Hit(target, enemy.habits.halvesBlows && !enemy.frozen ? power / 2 : power);
        view.weapon.power = left > 0 ? left + talents.keptAfterKill : 0;
    }

    void Splash(Direction direction, int dealt) {
        const Cell step = Offset(direction);
        const Cell target = view.hero + step;
        switch (view.weapon.way) {
            case AttackWay::Remote:
                Graze(target + step, dealt);
                return Graze(target + step + step, dealt);
            case AttackWay::DoubleheadSpear:
                return Graze(view.hero + Offset(Opposite(direction)), dealt);
            case AttackWay::Hammer:
                for (const Direction side : kDirections) {
                    // An even blow reaches the neighbours by half, 6 as 3, and an odd one in full,
                    // 5 as 5.
                    Graze(target + Offset(side), dealt % 2 == 0 ? dealt / 2 : dealt);
                }
                return;
            case AttackWay::Magic:
                for (const Cell cell : kAllCells) {
                    if (cell != target && IsEnemy(cell)) Graze(cell, talents.staffDamage);
                }
                return;
            default:
                for (const Direction side : kDirections) {
                    // Uses Hit and not Graze, so a cleave carries no element.
                    const Cell cell = view.hero + Offset(side);
                    if (cell != target && IsEnemy(cell)) Hit(cell, talents.cleave);
                }
        }
    }

    void Graze(Cell cell, int damage) {
        // The cells of a splash are reckoned from the target and can lie beyond the edge.
        if (!IsOnBoard(cell)) return;
        Tile& tile = view.At(cell);
        // A splash brings the boss no status unless it is magic, though the damage still lands.
        const bool spared = tile.habits.guardsStairs && view.weapon.way != AttackWay::Magic;
        if (tile.kind == Kind::Enemy && !spared) Afflict(tile);
        Hit(cell, damage);
    }

    void Afflict(Tile& enemy) const {
        const Property element = view.weapon.element;
        if (element == Property::Null || enemy.habits.shrugsOffStatuses) return;
        // All three statuses are written together, so a new element wipes out the former ones:
        // fire thaws a frozen enemy.
        enemy.frozen = static_cast<std::int8_t>(element == Property::Ice ? talents.frozenTurns : 0);
        enemy.burning = element == Property::Fire ? kBurnTurns : 0;
        enemy.poisoned = element == Property::Poison && !enemy.habits.poisons;
    }

    // ---- Damage

    bool IsEnemy(Cell cell) const { return IsOnBoard(cell) && view.At(cell).kind == Kind::Enemy; }

    void Heal(int amount) {
        if (view.hp > 0) view.hp = std::min(view.hp + amount, talents.maxHp);
    }

    void Poison() { view.poisoned = !talents.poisonProof; }

    void Blast(Cell from, int damage, std::uint8_t sides = 0xf) {
        for (const Direction side : kDirections) {
            const Cell cell = from + Offset(side);
            if (!(sides & SideBit(side)) || !IsOnBoard(cell)) continue;
            if (cell == view.hero) view.hp -= damage;
            Hit(cell, damage);
        }
    }

    void Hit(Cell cell, int damage) {
        Tile& tile = view.At(cell);
        // The size of the damage matters to enemies alone. A rock loses one point for each hit,
        // the kinds listed below withstand it, and other cards are cleared to a path.
        switch (tile.kind) {
            case Kind::Enemy:
                tile.number -= damage;
                if (tile.number <= 0) Kill(cell);
                return;
            case Kind::Rock:
                if (--tile.number == 0) tile = {Kind::Unknown};
                return;
            case Kind::Unknown:
            case Kind::Coins:
            case Kind::Bomb:
            case Kind::Shop:
            case Kind::Stairs:
                return;
            default:
                tile = {Kind::Path};
        }
    }

    void Kill(Cell cell) {
        Tile& tile = view.At(cell);
        // Copied, because the tile is overwritten before the habits are used.
        const Habits habits = tile.habits;
        ++gains.kills;
        gains.bossSlain |= habits.guardsStairs;
        tile = {Kind::Unknown};
        if (habits.leavesBomb)
            tile = {.kind = Kind::Bomb, .number = talents.bombPower, .fuse = kBombFuse + 1};
        // A grave is an enemy again, so it takes part in the enemies' turn and can be killed for
        // another gain.
        if (habits.leavesGrave) tile = {.kind = Kind::Enemy, .number = kGraveHp};
    }

    // ---- The world's turn

    void WorldTurn() {
        // Bombs finish before any enemy acts, so an enemy that a blast kills no longer strikes.
        for (const Cell cell : kAllCells) {
            Tile& tile = view.At(cell);
            if (tile.armedSides) tile.armedSides = Turned(tile.armedSides);
            if (tile.kind == Kind::Bomb && --tile.fuse == 0) {
                Blast(cell, tile.number);
                tile = {Kind::Coins, 1};
            }
        }
        for (const Cell cell : kAllCells) {
            if (IsEnemy(cell)) TickStatuses(cell);
            // Asked again, because burning may just have killed it.
            if (IsEnemy(cell)) EnemyTurn(cell);
        }
        // Poison stops at the last hit point and never kills.
        if (view.poisoned && view.hp > 1) --view.hp;
        view.turnsToForge = std::max(view.turnsToForge - 1, 0);
    }

    void TickStatuses(Cell cell) {
        Tile& enemy = view.At(cell);
        if (enemy.poisoned && enemy.number > 1) --enemy.number;
        // Counts down before the enemy acts: frozen for 2, it misses this turn and acts in the
        // next.
        if (enemy.frozen) --enemy.frozen;
        // The burn hurts once, as its count runs out: set to 3 by the hero's blow, it bites at the
        // end of the third turn, counting the one of the blow.
        if (enemy.burning && --enemy.burning == 0) Hit(cell, talents.burnDamage);
    }

    void EnemyTurn(Cell cell) {
        Tile& enemy = view.At(cell);
        // Decided before the next two lines, which replace the warning and aim of the last turn
        // that Reaches reads.
        const bool strikes = !enemy.frozen && Reaches(enemy, cell);
        enemy.warning = !enemy.frozen && Distance(cell, view.hero) == 1;
        enemy.aim = enemy.frozen ? 0 : SharedLines(cell, view.hero);
        if (enemy.frozen) return;

        if (strikes) Strike(enemy.habits);
        if (enemy.habits.heals) enemy.number = std::min(enemy.number + enemy.habits.heals, enemy.fullHp);
        if (enemy.habits.evolvesAlone && std::ranges::count(view.tiles, Kind::Enemy, &Tile::kind) == 1) {
            // The last enemy left grows once: 5 of 8 becomes 15 of 24, and the cleared habit keeps
            // it from growing again.
            enemy.number *= 3;
            enemy.fullHp *= 3;
            enemy.habits.evolvesAlone = false;
        }
        if (enemy.fuse && --enemy.fuse == 0) {
            Blast(cell, kDragonBlast);
            enemy.fuse = kDragonFuse;
        }
    }

    bool Reaches(const Tile& enemy, Cell cell) const {
        switch (enemy.habits.reach) {
            case Reach::BesideAfterWarning:
                // Stepping away and swinging from the same cell differ here: only a hero who
                // stayed put after the warning is struck.
                return enemy.warning && view.hero == start;
            case Reach::Beside:
                return Distance(cell, view.hero) == 1;
            case Reach::InLine:
                // The hero must still share a line that he shared last turn; changing from its row
                // to its column escapes the shot.
                return enemy.aim & SharedLines(cell, view.hero);
            default:
                return enemy.habits.reach == Reach::Anywhere;
        }
    }

    void Strike(const Habits& habits) {
        view.hp -= habits.attack;
        view.weapon.power = std::max(view.weapon.power - habits.weakens, 0);
        if (habits.poisons) Poison();
    }

    BoardView& view;
    const Talents& talents;
    const Cell start;
    Gains gains;
};

}  // namespace

Gains ImagineMove(BoardView& view, Direction direction) {
    return Turn(view).Play(direction);
}

void ImagineForging(BoardView& view) {
    // Replaces the weapon in hand instead of adding to it, so it pays only while that one is
    // weaker.
    view.weapon = {view.talents.forgedPower, AttackWay::Normal};
    view.turnsToForge = kForgeTurns;
}

}  // namespace campaign
