/*
 * Ties each pick id to one bonus of HeroCard and the amount it adds. Apply and Describe both look
 * the id up through Find, so the effect and the amount in the text come from the same entry.
 */
#include "progression/picks/picks.h"

#include <array>

#include "creatures/hero/hero_card.h"
#include "tables/strengthen_card_info.h"

namespace Picks {
namespace {

struct Pick {
    decltype(&HeroCard::cureNewLevel) bonus;
    int amount;
};

// Entry 0 is pick 1, so the order must match the ids in StrengthenCardInfo.
constexpr std::array<Pick, kCount> kPicks{{
    {&HeroCard::cureNewLevel, 5},
    {&HeroCard::powerUpNewLevel, 5},
    {&HeroCard::normalUp, 3},
    {&HeroCard::remoteUp, 3},
    {&HeroCard::fireUp, 5},
    {&HeroCard::iceUp, 1},
    {&HeroCard::poisonUp, 1},
    {&HeroCard::cureWithoutArms, 3},
    {&HeroCard::poisonAddPower, 1},
    {&HeroCard::ignoreBoom, 10},
    {&HeroCard::wandEffectUp, 3},
    {&HeroCard::maxHpUp, 5},
    {&HeroCard::bloodUp, 5},
    {&HeroCard::allArmsPowerUp, 2},
    {&HeroCard::recoverArms, 2},
}};

const Pick* Find(int id) {
    return id >= 1 && id <= kCount ? &kPicks[id - 1] : nullptr;
}

}  // namespace

void Apply(int id, HeroCard& hero) {
    const Pick* pick = Find(id);
    if (!pick) return;
    // Adds to what is there, so repeats stack: pick 1 taken twice gives 10.
    hero.*pick->bonus += pick->amount;
    // This bonus is only read when a hero is created.
    if (pick->bonus != &HeroCard::maxHpUp) return;
    // Raises the living hero's maximum as well, by the same 5.
    hero.maxHp += pick->amount;
    hero.UpdateText();
}

std::string Describe(int id, int times) {
    const Pick* pick = Find(id);
    return pick ? StrengthenCardInfo::GetData(id)->Message(times * pick->amount) : "";
}

}  // namespace Picks
