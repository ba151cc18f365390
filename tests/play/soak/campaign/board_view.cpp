/*
 * Copies the live board into a BoardView, a plain value that can be changed without touching the
 * game. LookAtBoard visits each cell, TileOf recognises the card and passes the more complex ones
 * to EnemyTile, WeaponTile or TrapTile, and TalentsOf gathers what holds for the whole turn. The
 * hero's bonuses are already added to the numbers on weapons, potions and coins, so whoever reads
 * the view must not add them again. Both the hero and the game manager must exist when the board
 * is read.
 */
#include "play/soak/campaign/board_view.h"

#include "board/cards/board_cards.h"
#include "board/game_manager.h"
#include "creatures/enemies/enemy_cards.h"
#include "creatures/hero/hero_card.h"
#include "play/soak/campaign/bestiary.h"

namespace campaign {
namespace {

// Works for any trap with a shape and a direction. Each armed side sets its own bit, so the
// direction with value 2 adds 4 to the mask.
template <class Trap>
Tile TrapTile(Kind kind, int power, const Trap& trap) {
    Tile tile{.kind = kind, .number = power};
    for (const Direction side : ArmedSides(trap.shape, trap.direction)) {
        tile.armedSides |= SideBit(side);
    }
    return tile;
}

Tile EnemyTile(const EnemyCards& enemy, Cell hero) {
    Tile tile{.kind = Kind::Enemy, .number = enemy.hp, .fullHp = enemy.maxHP, .habits = HabitsOf(enemy)};
    tile.fuse = FuseOf(enemy);
    tile.frozen = static_cast<std::int8_t>(enemy.freezingTime);
    tile.burning = static_cast<std::int8_t>(enemy.burningTime);
    tile.poisoned = enemy.isPoisoning;
    // A frozen enemy keeps no warning and no aim. Otherwise an enemy at (1, 2) with the hero at
    // (2, 2) is at distance 1 and has warned, while one at (1, 1) is at distance 2 and has not.
    if (!enemy.isFreezing) {
        tile.warning = Distance(enemy.GetCell(), hero) == 1;
        tile.aim = SharedLines(enemy.GetCell(), hero);
    }
    return tile;
}

Tile WeaponTile(const ArmsCards& arms, const HeroCard& hero) {
    // The bonuses add up: a poisoned melee weapon of power 3 with normalUp 1, allArmsPowerUp 1 and
    // poisonArmsUp 2 shows 7.
    const int bonus = (IsRanged(arms.attackWay) ? hero.remoteUp : hero.normalUp) + hero.allArmsPowerUp +
                      (arms.property == Property::Poison ? hero.poisonArmsUp : 0);
    return {.kind = Kind::Weapon,
            .number = arms.attackPower + bonus,
            .way = arms.attackWay,
            .element = arms.property};
}

template <class Card>
const Card* As(const Cards& card) {
    return dynamic_cast<const Card*>(&card);
}

// The first matching type wins, so a class derived from another one in this list has to be tested
// before its base. Whatever matches nothing becomes a path, the hero's own card included.
Tile TileOf(const Cards& card, const HeroCard& hero) {
    if (const auto* enemy = As<EnemyCards>(card)) return EnemyTile(*enemy, hero.GetCell());
    if (const auto* arms = As<ArmsCards>(card)) return WeaponTile(*arms, hero);
    if (const auto* potion = As<BloodCards>(card)) return {Kind::Potion, potion->bloodPower + hero.bloodUp};
    if (const auto* coins = As<CoinCards>(card)) return {Kind::Coins, coins->coinNum + hero.moneyUp};
    if (const auto* rock = As<RockCards>(card)) return {Kind::Rock, rock->hp};
    if (const auto* spikes = As<StabsCards>(card)) {
        // Immunity sets the power to 0 but keeps the armed sides, so the tile is still recognised
        // as spikes.
        return TrapTile(Kind::Spikes, hero.ignoreStab ? 0 : spikes->power, *spikes);
    }
    if (const auto* flames = As<FlamethrowerCards>(card)) {
        return TrapTile(Kind::Flamethrower, flames->attackPower, *flames);
    }
    if (const auto* bomb = As<BoomCard>(card)) {
        return {.kind = Kind::Bomb, .number = bomb->boomPower, .fuse = static_cast<std::int8_t>(bomb->cd)};
    }
    if (As<PoisonCards>(card)) return {Kind::Poison};
    if (As<BoxCards>(card)) return {Kind::Chest};
    if (As<FateCards>(card)) return {Kind::Fate};
    if (As<BusinessCards>(card)) return {Kind::Shop};
    if (As<RollCards>(card)) return {Kind::Transfer};
    if (As<StairsCards>(card)) return {Kind::Stairs};
    return {Kind::Path};
}

Talents TalentsOf(const HeroCard& hero) {
    const GameManager& run = *GameManager::instance;
    using enum GameManager::Hero;
    // All heroes store their third skill in the same field, so its level counts only for the hero
    // being played and is 0 for the others.
    const auto passive = [&](GameManager::Hero owner) { return run.hero == owner ? hero.skill3Level : 0; };
    // The bomb's power uses whole division: stage 9 gives 9 / 2 + 6 = 10, and endless floor 10
    // gives 10 / 4 + 6 = 8.
    return {.maxHp = hero.maxHp,
            .forgedPower = hero.skillLevel + 1,
            .cleave = passive(Warrior),
            .backstab = passive(Assassin),
            .keptAfterKill = hero.recoverArms,
            .healedAfterBrawl = hero.cureWithoutArms,
            .staffDamage = hero.wandEffectUp + 1,
            .frozenTurns = hero.iceUp + 3,
            .burnDamage = hero.fireUp + passive(Fire) + 3,
            .bombPower = (run.IsEndless() ? run.floor / 4 : run.level / 2) + 6,
            .poisonProof = hero.ignorePosion};
}

}  // namespace

BoardView LookAtBoard() {
    constexpr int kNotSoon = 99;
    const HeroCard& hero = *HeroCard::instance;
    BoardView view;
    for (const Cell cell : kAllCells) {
        if (const Cards* card = Cards::FindCard(cell)) view.At(cell) = TileOf(*card, hero);
    }
    view.hero = hero.GetCell();
    view.hp = hero.hp;
    view.poisoned = hero.isPoisoning;
    view.weapon = {hero.attackPower, hero.attackWay, hero.property};
    const bool canForge = GameManager::instance->hero == GameManager::Hero::Warrior && !hero.isSealing;
    // The charge counts upwards, so 3 out of 5 leaves 2 turns. Other heroes and a sealed warrior
    // get 99, far beyond the six turns that the command line allows a player to think ahead.
    view.turnsToForge = canForge ? hero.skillCD_Set - hero.skillCD : kNotSoon;
    view.talents = TalentsOf(hero);
    return view;
}

}  // namespace campaign
