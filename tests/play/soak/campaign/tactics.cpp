/*
 * Searches all moves to a given depth and returns the first action of the best line. Best and
 * PointsOf call each other: one picks among directions, with or without forging first, and the
 * other plays a direction on its own copy of the board and adds what follows. Points are always
 * the change from the board before, so the turns of a line can be added up. At the last turn
 * Prospects stands in for the future.
 */
#include "play/soak/campaign/tactics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "play/soak/campaign/foresight.h"

namespace campaign {
namespace {

// What lies a turn further ahead counts this much less, since new cards will have come by then.
constexpr float kCertainty = 0.88f;
// Haste grows with the turns spent on the floor: 1 at the start, 1.5 after 30 turns and 2 after
// 60.
constexpr float kPatientTurns = 60;

// Everything is weighed in points. Weapons and wounds are measured against the hero's own hit points.
constexpr float kFullHealth = 100;
constexpr float kDeath = -300;
constexpr float kPoisoned = -8;
constexpr float kWeaponAsStrongAsHero = 22;
constexpr float kEnemyAsStrongAsHero = -8;
constexpr float kBossAsStrongAsHero = -50;
constexpr float kKill = 6;
constexpr float kBossSlain = 60;
constexpr float kCoinCard = 2.5f;
constexpr float kChest = 2;
constexpr float kGamble = -1.2f;
constexpr float kShuffle = -2;
constexpr float kStairs = 22;
constexpr float kLastStairs = 150;

class Thinker {
public:
    explicit Thinker(const Situation& situation)
        : situation(situation), haste(1 + static_cast<float>(situation.turnsOnFloor) / kPatientTurns) {}

    struct Line {
        float points = std::numeric_limits<float>::lowest();
        Plan plan;
    };

    // The plan that gains most from here on.
    Line Best(const BoardView& view, int turns) const {
        const float before = Worth(view);
        Line best = BestMove(view, before, turns);
        // Forging sets the countdown going, so it can't come twice in a row.
        if (view.turnsToForge == 0 && view.weapon.power < view.talents.forgedPower) {
            BoardView armed = view;
            ImagineForging(armed);
            // Measured against the board before forging, like the unforged line. A ready forge
            // counts for half its weapon in Worth, so using it costs that half.
            const Line forged = BestMove(armed, before, turns);
            if (forged.points > best.points) best = {forged.points, {true, forged.plan.direction}};
        }
        return best;
    }

private:
    Line BestMove(const BoardView& view, float before, int turns) const {
        // Starts at the lowest number, so that some direction is chosen even if all of them are
        // deadly. On a tie the earlier one stays.
        Line best;
        for (const Direction direction : kDirections) {
            if (!IsOnBoard(view.hero + Offset(direction))) continue;
            const float points = PointsOf(view, direction, turns) - before;
            if (points > best.points) best = {points, {false, direction}};
        }
        return best;
    }

    // The view is taken by value: the move is tried on this copy and leaves the caller's board
    // alone.
    float PointsOf(BoardView view, Direction direction, int turns) const {
        const Gains gains = ImagineMove(view, direction);
        // Must come before Worth, which takes the square root of the health.
        if (view.hp <= 0) return kDeath;
        const float points = Worth(view) + Worth(gains);
        if (gains.climbed || gains.shuffled) return points;
        // Each turn is discounted once more: a gain of 10 counts 8.8 one turn later and about 7.7
        // after two.
        return points + kCertainty * (turns > 1 ? Best(view, turns - 1).points : Prospects(view));
    }

    float Worth(const Gains& gains) const {
        // Haste multiplies only what helps to end the floor, not coins or chests, so a long stay
        // makes risks for progress more attractive.
        const float progress = kKill * static_cast<float>(gains.kills) + (gains.bossSlain ? kBossSlain : 0) +
                               (gains.climbed ? Stairs() : 0);
        return haste * progress + kCoinCard * Share(gains.coins, situation.usualCoins) +
               kChest * static_cast<float>(gains.chests) + kGamble * static_cast<float>(gains.gambles) +
               (gains.shuffled ? kShuffle : 0);
    }

    float Worth(const BoardView& view) const {
        const int maxHp = view.talents.maxHp;
        // The square root makes a quarter of the health worth 50 of the 100 points, so the same
        // wound costs more when the hero is weak.
        float points = Health(view.hp, maxHp) + Armament(view.weapon.power, maxHp);
        if (view.poisoned) points += kPoisoned;
        if (view.turnsToForge == 0) points += Armament(view.talents.forgedPower, maxHp) / 2;
        for (const Tile& tile : view.tiles) {
            if (tile.kind != Kind::Enemy) continue;
            const float weight =
                tile.habits.guardsStairs ? haste * kBossAsStrongAsHero : kEnemyAsStrongAsHero;
            // With 30 hit points, a common enemy of 15 takes off 4 points.
            points += weight * Share(tile.number, maxHp);
        }
        return points;
    }

    // The pull of the best thing that is still some steps away.
    float Prospects(const BoardView& view) const {
        // Starting at zero drops whatever has a negative appeal, such as a weapon weaker than the
        // one in hand.
        float best = 0;
        for (const Cell cell : kAllCells) {
            if (cell == view.hero) continue;
            // Stairs worth 22 that lie two steps away pull with 22 / 3, about 7.3.
            best = std::max(best,
                            Appeal(view, view.At(cell)) / static_cast<float>(1 + Distance(cell, view.hero)));
        }
        return best;
    }

    float Appeal(const BoardView& view, const Tile& tile) const {
        const int maxHp = view.talents.maxHp;
        switch (tile.kind) {
            case Kind::Stairs:
                return haste * Stairs();
            case Kind::Weapon:
                return Armament(tile.number - view.weapon.power, maxHp);
            case Kind::Potion:
                // Healing is capped at the maximum, so a healthy hero is hardly drawn; a cure adds
                // the 8 points that the poison costs.
                return Health(std::min(view.hp + tile.number, maxHp), maxHp) - Health(view.hp, maxHp) -
                       (view.poisoned ? kPoisoned : 0);
            case Kind::Enemy:
                // A boss draws an armed hero and leaves an unarmed one cold: a weapon of 15
                // against 30 hit points gives 50 / 2 / 2 = 12.5.
                if (tile.habits.guardsStairs)
                    return -kBossAsStrongAsHero * Share(view.weapon.power, maxHp) / 2;
                return view.weapon.power >= tile.number ? kKill / 2 : 0;
            default:
                return 0;
        }
    }

    float Stairs() const { return situation.lastFloor ? kLastStairs : kStairs; }

    static float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }
    // The last hit points are the dearest.
    static float Health(int hp, int maxHp) { return kFullHealth * std::sqrt(Share(hp, maxHp)); }
    static float Armament(int power, int maxHp) { return kWeaponAsStrongAsHero * Share(power, maxHp); }

    const Situation situation;
    const float haste;
};

}  // namespace

// Even with turnsAhead at 0, one move is tried.
Plan ChoosePlan(const BoardView& view, const Situation& situation, int turnsAhead) {
    return Thinker(situation).Best(view, turnsAhead).plan;
}

}  // namespace campaign
