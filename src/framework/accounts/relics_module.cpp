/*
 * Counts a relic up by one per AddRelics and saves at once; a relic new to the dictionary starts
 * from 0.
 */
#include "framework/accounts/relics_module.h"

#include "tables/cards_info.h"

namespace RVGame {

void RelicsModule::AddRelics(int key) {
    ++dic[key];
    SaveMessage();
}

int RelicsModule::GetRelicsLevel(int key) const {
    const auto found = dic.find(key);
    return found == dic.end() ? 0 : found->second;
}

int RelicsModule::GetRelicsPower(int key) const {
    if (!dic.contains(key)) return 0;
    const CardsInfo* card = CardsInfo::GetData(key);
    // A base power of 10 at level 3 gives 13; without card data the level alone counts.
    return (card ? card->RelicsBasePower : 0) + GetRelicsLevel(key);
}

void RelicsModule::ChangeSlot(int& slot, int id) {
    slot = id;
    SaveMessage();
}

}  // namespace RVGame
