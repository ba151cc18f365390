// The board's geometry, and the probe that finds the card on a cell.
#include <algorithm>

#include "board/cards/cards.h"
#include "creatures/enemies/enemy_cards.h"
#include "engine/scene/collider.h"

namespace {

// Cells off the board or without a card are left out, so the result may be shorter than four and
// an index does not tell the direction.
std::vector<Cards*> CardsAround(Cell cell) {
    std::vector<Cards*> cards;
    for (const Direction direction : kDirections) {
        if (Cards* card = Cards::FindCard(cell + Offset(direction))) cards.push_back(card);
    }
    return cards;
}

}  // namespace

Vec2 Cards::GridToWorld(int x, int y) {
    // Cells count from 1: cell (3, 2) lies at x = -1.02 + 2 * 0.68 = 0.34 and y = 1.62 - 0.68 =
    // 0.94.
    return {firstCardX + spaceBetweenCardX * static_cast<float>(x - 1),
            firstCardY - spaceBetweenCardY * static_cast<float>(y - 1)};
}

Vec2 Cards::WorldToGrid(float x, float y) {
    // Not rounded: x = -0.68 gives column 1.5, halfway between two cells.
    return {(x - firstCardX) / spaceBetweenCardX + 1, (firstCardY - y) / spaceBetweenCardY + 1};
}

Cell Cards::CellAt(Vec2 position) {
    const Vec2 grid = WorldToGrid(position.x, position.y);
    return {static_cast<int>(grid.x), static_cast<int>(grid.y)};
}

Vec3 Cards::WorldOffset(Direction direction) {
    // Indexed by the value of Direction, so both orders must agree.
    constexpr std::array kOffsets{dirUp, dirDown, dirLeft, dirRight};
    return kOffsets[static_cast<int>(direction)];
}

Cards* Cards::FindCard(int x, int y) {
    // Lets callers ask for a cell beyond the edge, such as column 0, without checking first.
    if (x < 1 || x > kBoardSize || y < 1 || y > kBoardSize) return nullptr;
    // The card is looked up by where its object stands, not in a stored table, so moving an object
    // is enough to change its cell.
    const SceneObject* object = Probe(GridToWorld(x, y), spaceBetween);
    return object ? object->Find<Cards>() : nullptr;
}

std::vector<Cards*> Cards::GetAroundCard(int x, int y) {
    return CardsAround({x, y});
}

Cards* Cards::GetHeroCard(int x, int y) {
    Cards* card = FindCard(x, y);
    return card && card->HasTag(heroTag) ? card : nullptr;
}

bool Cards::HeroCardAround(int x, int y) {
    return std::ranges::any_of(GetAroundCard(x, y), [](const Cards* card) { return card->HasTag(heroTag); });
}

EnemyCards* Cards::FollowEnemy(Vec2 heroPosBeforeMove) {
    // The argument is a world position, not a grid one. The first fit in the order up, down, left,
    // right wins.
    for (Cards* card : CardsAround(CellAt(heroPosBeforeMove))) {
        // One that is dying would leave its remains between two cells.
        if (!card->IsEnemy() || card->IsLeaving()) continue;
        // Relies on cards with the enemy or boss tag having an EnemyCards component.
        auto& enemy = card->Object().Get<EnemyCards>();
        if (!enemy.isFreezing) return &enemy;
    }
    return nullptr;
}

Vec2 Cards::GridPosition() const {
    return WorldToGrid(Position().x, Position().y);
}

std::vector<Cards*> Cards::Neighbours() const {
    return CardsAround(GetCell());
}

bool Cards::CanMove() const {
    const Cell cell = GetCell();
    return HeroCardAround(cell.x, cell.y);
}
