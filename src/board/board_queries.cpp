// The board as the probe sees it, and the shuffle of its cards.
#include "board/cards/board_cards.h"
#include "board/game_manager.h"
#include "creatures/enemies/enemy_cards.h"
#include "engine/ports/random.h"

namespace {

// Cards on their way out are past being acted on.
template <class Kind>
std::vector<Kind*> Tagged(auto... tags) {
    std::vector<Kind*> found;
    for (const Cards* card : GameManager::GetAllCards()) {
        if (card && !card->IsLeaving() && (card->HasTag(tags) || ...))
            found.push_back(&card->Object().Get<Kind>());
    }
    return found;
}

// The standard library's shuffle would give another game on every platform for the same seed.
namespace FisherYates {

template <class T>
void Shuffle(std::vector<T>& deck) {
    for (int i = static_cast<int>(deck.size()) - 1; i >= 1; --i) {
        std::swap(deck[i], deck[Random::Int(0, i)]);
    }
}

}  // namespace FisherYates

}  // namespace

std::vector<Cards*> GameManager::GetAllCards() {
    std::vector<Cards*> cards;
    cards.reserve(kAllCells.size());
    for (const Cell cell : kAllCells) {
        cards.push_back(Cards::FindCard(cell));
    }
    return cards;
}

std::vector<EnemyCards*> GameManager::GetAllEnemy() {
    return Tagged<EnemyCards>(Cards::enemyTag, Cards::bossTag);
}

std::vector<ArmsCards*> GameManager::GetAllArms() {
    return Tagged<ArmsCards>(Cards::armTag);
}

std::vector<PoisonCards*> GameManager::GetAllPoison() {
    return Tagged<PoisonCards>(Cards::poisonTag);
}

std::vector<BloodCards*> GameManager::GetAllBlood() {
    return Tagged<BloodCards>(Cards::bloodTag);
}

std::vector<FlamethrowerCards*> GameManager::GetAllFlamethrower() {
    return Tagged<FlamethrowerCards>(Cards::flamethrowerTag);
}

std::vector<Cards*> GameManager::RandomSortList(std::vector<Cards*> allCards) {
    std::erase(allCards, nullptr);
    std::vector<Vec3> places;
    places.reserve(allCards.size());
    for (const Cards* card : allCards) {
        places.push_back(card->Position());
    }
    FisherYates::Shuffle(allCards);
    for (std::size_t i = 0; i < allCards.size(); ++i) {
        allCards[i]->Object().SetPosition(places[i]);
    }
    return allCards;
}
