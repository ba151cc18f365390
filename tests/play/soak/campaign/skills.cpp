/*
 * Turns the board into two wishes for the hero in play, one for each skill, and names the first
 * that is both wished for and ready. Wishes come from the view, while the seal and the cooldowns
 * are read from the live hero.
 */
#include "play/soak/campaign/skills.h"

#include <algorithm>

#include "board/game_manager.h"
#include "creatures/hero/hero_card.h"

namespace campaign {
namespace {

constexpr int kBandageHealing = 4;
constexpr int kHealingPerBottle = 3;

int Count(const BoardView& view, Kind kind) {
    return static_cast<int>(std::ranges::count(view.tiles, kind, &Tile::kind));
}

bool Lies(const BoardView& view, Direction side, Kind kind) {
    const Cell cell = view.hero + Offset(side);
    return IsOnBoard(cell) && view.At(cell).kind == kind;
}

bool IsBeside(const BoardView& view, Kind kind) {
    return std::ranges::any_of(kDirections, [&](Direction side) { return Lies(view, side, kind); });
}

// The bottles' blast would hit a pharmacist beside them.
bool WantsToMix(const BoardView& view) {
    // Two bottles would heal 6, so at most 24 of 30 hit points may be left; otherwise part would
    // be wasted.
    const int healing = kHealingPerBottle * Count(view, Kind::Poison);
    const bool safe = !IsBeside(view, Kind::Poison) && Count(view, Kind::Potion) == 0;
    return safe && healing > 0 && view.hp + healing <= view.talents.maxHp;
}

struct Wishes {
    bool first;
    bool second;
};

Wishes WishesOf(GameManager::Hero hero, const BoardView& view) {
    using enum GameManager::Hero;
    const bool armed = view.weapon.power > 0;
    switch (hero) {
        case Assassin:  // a jump over an enemy sets up the blow from above
            return {armed && Lies(view, Direction::Up, Kind::Enemy),
                    Count(view, Kind::Flamethrower) > 0 && !IsBeside(view, Kind::Flamethrower)};
        case Fire:
            return {armed && view.weapon.element == Property::Null, IsBeside(view, Kind::Enemy)};
        case Pharmacist:
            return {WantsToMix(view), Count(view, Kind::Enemy) > 1};
        default:
            // The first skill is left to ChoosePlan. The second waits until it heals in full: at
            // 26 of 30, not at 27.
            return {false, view.hp + kBandageHealing <= view.talents.maxHp};
    }
}

}  // namespace

int SkillToUse(const BoardView& view) {
    const HeroCard& hero = *HeroCard::instance;
    if (hero.isSealing) return 0;
    const Wishes wishes = WishesOf(GameManager::instance->hero, view);
    // A skill is ready once its counter equals the set value, and the first one takes precedence.
    if (wishes.first && hero.skillCD == hero.skillCD_Set) return 1;
    return wishes.second && hero.secondSkillCD == hero.skill2CD_Set ? 2 : 0;
}

}  // namespace campaign
