/*
 * Holds the fixed data of each relic and turns a saved level into power, figure and text.
 * LoadMessage derives the power from the level, and GetRelicsMessage loads first and then writes
 * the texts. A level change goes through SaveMessage, which ends in that same reload.
 */
#include "progression/relics/relics.h"

#include <array>

#include "board/user_value.h"
#include "progression/level_text.h"
#include "progression/relics/relics_manager.h"
#include "screens/ui_manager.h"
#include "tables/cards_info.h"

namespace {

constexpr const char* kLevelKey = "Relics";

// The figure of a relic is (basePower + level) * amountPerPower, except for revival.
struct RelicKind {
    int id;
    int basePower;
    bool RelicFlags::*flag;
    bool rare = false;
    int amountPerPower = 1;
};

// By relic number.
constexpr std::array<RelicKind, kRelicCount> kKinds{{
    {3003, 2, &RelicFlags::cureNewLevel},
    {3012, 2, &RelicFlags::powerUpNewLevel},
    {3014, 1, &RelicFlags::swordUp},
    {3001, 1, &RelicFlags::bowUp},
    {3016, 1, &RelicFlags::recoverArms},
    {3005, 0, &RelicFlags::fireUp},
    {3006, 0, &RelicFlags::iceUp},
    {3011, 0, &RelicFlags::poisonUp},
    {3004, 2, &RelicFlags::cureWithoutArms},
    {3009, 0, &RelicFlags::poisonAddPower},
    {3002, 2, &RelicFlags::moneyUp},
    {.id = 3007, .basePower = 1, .flag = &RelicFlags::ignoreStabs, .rare = true, .amountPerPower = 10},
    {3015, 0, &RelicFlags::wandEffectUp},
    {.id = 3013, .basePower = 25, .flag = &RelicFlags::revival, .rare = true},
    {.id = 3008, .basePower = 1, .flag = &RelicFlags::maxHPUp, .rare = true, .amountPerPower = 2},
    {.id = 3010, .basePower = 0, .flag = &RelicFlags::ignorePosion, .rare = true, .amountPerPower = 2},
}};

// Applies the table's member pointer to the RelicsManager, whose instance must already be set.
bool& FlagOf(RelicNumber number) {
    return *RelicsManager::instance.*kKinds[number].flag;
}

}  // namespace

Relics::Relics(RelicNumber number)
    : number(number), id(kKinds[number].id), rare(kKinds[number].rare), basePower(kKinds[number].basePower) {}

// Takes the relic number and not the card id; kEmpty is no valid argument.
Relics& Relics::Numbered(int number) {
    return *UIManager::instance->relics.at(number);
}

void Relics::SetRelics() {
    FlagOf(number) = true;
}

void Relics::DeleteRelics() {
    FlagOf(number) = false;
}

void Relics::LevelUp() {
    if (!CanLevelUp()) return;
    ++level;
    // Also refreshes totalPower and the texts, which would otherwise still describe the old level.
    SaveMessage();
}

int Relics::Amount() const {
    // Revival multiplies its base: 25, 50 and 75 for levels 1 to 3. Relic 0 at level 2 gives (2 +
    // 2) * 1 = 4.
    return number == R_Revival ? basePower * level : totalPower * kKinds[number].amountPerPower;
}

void Relics::GetRelicsMessage() {
    LoadMessage();
    const CardsInfo* card = CardsInfo::GetData(id);
    if (!card) return;  // the table logs the row that it lacks; the texts stay as they were
    relicsName = IsOwned() ? card->Name() : kNotOwned.Text();
    relicsMessage = IsOwned() ? card->Message(Amount()) : " ";
}

void Relics::LoadMessage() {
    // The card id is part of the key, so each relic has its own record. A new one starts at 0,
    // which means not owned.
    level = UserValue(kLevelKey, id).LoadOrCreate(0);
    totalPower = basePower + level;
}

void Relics::SaveMessage() {
    UserValue(kLevelKey, id).Save(level);
    GetRelicsMessage();
}
