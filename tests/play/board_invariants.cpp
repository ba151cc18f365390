/*
 * Checks the board while it waits for the player and describes the first fault as text, where an
 * empty string means none. BoardFault collects the cards from the scene, checks where they lie,
 * and then compares them with each of the manager's registries. The order matters little to a
 * sound board, but it decides which of several faults is told.
 */
#include "play/board_invariants.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/cards/board_cards.h"
#include "board/game_manager.h"
#include "creatures/enemies/enemy_cards.h"
#include "creatures/hero/hero_card.h"

namespace {

std::string Describe(const Cards& card) {
    const Vec2 grid = card.GridPosition();
    return fmt::format("{} at ({}, {})", card.Object().name, grid.x, grid.y);
}

// From the scene and not through the probe, which would see only one of two cards on a cell.
std::vector<Cards*> CardsOnBoard(const GameManager& manager) {
    std::vector<Cards*> cards;
    for (const auto& parent : {manager.heroPrefabs, manager.otherPrefabs, manager.cavePrefabs}) {
        std::ranges::copy(parent->FindAll<Cards>(), std::back_inserter(cards));
    }
    return cards;
}

// The first loop looks at each card and the second at each cell, which finds empty and doubly
// filled ones.
std::string PlacementFault(const std::vector<Cards*>& cards) {
    for (const Cards* card : cards) {
        const Cell cell = card->GetCell();
        const bool onBoard = std::ranges::count(kAllCells, cell) == 1;
        // Compared exactly, so a card that stopped just short of its cell's middle is a fault too.
        if (!onBoard || Vec2(card->Position()) != Cards::GridToWorld(cell)) {
            return Describe(*card) + " is not on a cell";
        }
        if (card->IsLeaving()) return Describe(*card) + " is still leaving";
    }
    for (const Cell cell : kAllCells) {
        const auto count = std::ranges::count(cards, cell, &Cards::GetCell);
        if (count != 1) return fmt::format("cell ({}, {}) holds {} cards", cell.x, cell.y, count);
    }
    return {};
}

// Checks both ways: each entry must be a card on the board, and each card of this kind must be
// listed once.
template <class Kind>
std::string RegistryFault(const Registry<Kind>& registry, const std::vector<Cards*>& cards) {
    for (const Ref<Kind>& entry : registry) {
        if (!entry) return "a registry lists a card that was destroyed";
        if (std::ranges::count(cards, entry.Get()) == 0) return Describe(*entry) + " is registered but gone";
    }
    for (Cards* card : cards) {
        Kind* ofKind = dynamic_cast<Kind*>(card);
        // For a card of another kind `ofKind` is null, and its count is ignored below.
        const auto count = std::ranges::count(registry, ofKind, &Ref<Kind>::Get);
        if (ofKind && count != 1) return fmt::format("{} is registered {} times", Describe(*card), count);
    }
    return {};
}

}  // namespace

std::string BoardFault() {
    // While cards move, these rules may be broken for a time, so a locked board is not judged.
    if (!GameManager::instance || !HeroCard::instance || GameManager::instance->ismoving) return {};
    GameManager& manager = *GameManager::instance;
    if (HeroCard::instance->maxHp > 0 && HeroCard::instance->hp <= 0) return "a dead hero may move";

    const std::vector<Cards*> cards = CardsOnBoard(manager);
    std::string fault = PlacementFault(cards);
    // The tutorial's cards are placed by hand and registered nowhere.
    if (manager.isInTutorial) return fault;
    manager.ForEachRegistry([&](const auto& registry) {
        // Later registries are skipped once there is a fault, so the first one is kept.
        if (fault.empty()) fault = RegistryFault(registry, cards);
    });
    return fault;
}
