// Which card comes onto an empty cell: first a category, then a kind within it.
#include "board/cards/board_cards.h"
#include "board/game_manager.h"
#include "creatures/enemies/enemy_cards.h"
#include "engine/ports/random.h"

namespace {

// A category with this many cards on the board is drawn again. They cannot all be full at once.
constexpr std::size_t kMaxEnemies = 6;
constexpr std::size_t kMaxWeapons = 3;
constexpr std::size_t kMaxBottles = 4;
constexpr std::size_t kMaxObstacles = 4;
constexpr std::size_t kMaxBuildings = 3;  // chests do not count
constexpr std::size_t kMaxBlanks = 3;

// A kind with this many gives way to another of its category.
constexpr std::size_t kMaxPoisons = 2;
constexpr std::size_t kMaxBombs = 2;
constexpr std::size_t kMaxFates = 2;

// With no enemy on the board, one draw is left to chance and the next is forced to be an enemy.
// Draws refused by a full category count too.
constexpr int kDrawsWithoutEnemy = 1;

// Sums several registries so that kinds can share one cap: one poison and three blood bottles make
// four, and the bottles are full.
std::size_t Count(const auto&... registries) {
    return (registries.size() + ...);
}

}  // namespace

// The draws for a kind come through here as well, so rNum holds the category only until the kind
// is drawn.
int GameManager::Draw(int lowest, int highest) {
    return rNum = Random::Int(lowest, highest);
}

// The caps add up to 23, more than the board's sixteen cells, so some category has room for the
// loop to find. Lowering a cap must keep it that way.
Cards& GameManager::InsCards(Vec2 insPos, const Ref<SceneObject>& parent) {
    while (true) {
        if (Cards* card = DrawCard(insPos, parent)) return *card;
    }
}

// Null when the category that was drawn is full.
Cards* GameManager::DrawCard(Vec2 insPos, const Ref<SceneObject>& parent) {
    // The probabilities are rising upper bounds, not separate shares: one number is compared with
    // each in turn, and blanks take what lies above the last building.
    Draw(1, probability_Blank);
    noEnemyCD = enemyCards.empty() ? noEnemyCD + 1 : 0;
    if (noEnemyCD > kDrawsWithoutEnemy) rNum = 1;

    if (rNum < probability_Enemy) {
        noEnemyCD = 0;
        // A forced enemy is not refused here, since it is forced only while there are none.
        return Count(enemyCards) < kMaxEnemies ? &InsEnemyCards(insPos, parent) : nullptr;
    }
    if (rNum <= probability_Arms) {
        return Count(armsCards) < kMaxWeapons ? &InsArmsCards(insPos, parent) : nullptr;
    }
    if (rNum <= probability_Potion) {
        return Count(poisonCards, bloodCards) < kMaxBottles ? &InsPotionCards(insPos, parent) : nullptr;
    }
    if (rNum <= probability_Obstacle) {
        const std::size_t obstacles = Count(stabsCards, flamethrowerCards, boomCards, rockCards);
        return obstacles < kMaxObstacles ? &InsObstaclenCards(insPos, parent) : nullptr;
    }
    if (rNum <= probability_Building) {
        // Caves use up room under this cap, although InsBuildingCards draws none.
        const std::size_t buildings = Count(fateCards, caveCards, businessCards, rollCards);
        return buildings < kMaxBuildings ? &InsBuildingCards(insPos, parent) : nullptr;
    }
    return Count(blankCards) < kMaxBlanks ? &InsBlankCards(insPos, parent) : nullptr;
}

Cards& GameManager::InsPotionCards(Vec2 insPos, const Ref<SceneObject>& parent) {
    // One draw in three asks for poison. With two poisons out it becomes blood, so a bottle comes
    // in either case.
    if (Draw(0, 2) == 2 && Count(poisonCards) < kMaxPoisons) return InsPoisonCards(insPos, parent);
    return InsBloodCards(insPos, parent);
}

Cards& GameManager::InsObstaclenCards(Vec2 insPos, const Ref<SceneObject>& parent) {
    enum Kind { Spikes, Flamethrower, Rock, Bomb };
    const int kind = Draw(Spikes, Bomb);
    if (kind == Flamethrower) return InsFlamethrowerCards(insPos, parent);
    if (kind == Rock) return InsRockCards(insPos, parent);
    if (kind == Bomb && Count(boomCards) < kMaxBombs) return InsBoomCards(insPos, parent);
    // Takes the spikes and also the bombs that are over their cap.
    return InsStabsCards(insPos, parent);
}

Cards& GameManager::InsBuildingCards(Vec2 insPos, const Ref<SceneObject>& parent) {
    enum Kind { Fate, Shop, Transfer, Chest };
    const int kind = Draw(Fate, Chest);
    if (kind == Fate && Count(fateCards) < kMaxFates) return InsFateCards(insPos, parent);
    // A fate over its cap becomes a shop, even if one is already there. A shop that was itself
    // drawn while another stands falls through to the transfer card at the end.
    if (kind == Fate || (kind == Shop && businessCards.empty())) return InsBusinessCards(insPos, parent);
    if (kind == Chest) return InsBoxCards(insPos, parent);
    return InsRollCards(insPos, parent);
}
