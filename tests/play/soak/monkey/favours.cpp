/*
 * Holds the favours and the draw among them. GrantFavour picks a function, runs it and passes on
 * its words for what was done. Those that put down a card replace a neighbour of the hero through
 * PutBesideHero, so they need a hero in play and may end in "nothing".
 */
#include "play/soak/monkey/favours.h"

#include <array>

#include "play/run_fixture.h"

namespace {

std::string Cure(Game&, Dice&) {
    HeroCard& hero = *HeroCard::instance;
    hero.AddHp(hero.maxHp);
    return "a cure";
}

std::string Arm(Game&, Dice& dice) {
    constexpr int kMostPower = 80;
    // The way starts at 1, so value 0 is never dealt, whereas the element may be 0.
    const auto way = static_cast<AttackWay>(dice.Int(1, static_cast<int>(AttackWay::Hammer)));
    const auto element = static_cast<Property>(dice.Int(0, static_cast<int>(Property::Poison)));
    HeroCard::instance->SetArms(element, way, dice.Int(1, kMostPower));
    return "a weapon";
}

std::string ChargeSkills(Game&, Dice&) {
    HeroCard& hero = *HeroCard::instance;
    hero.skillCD = hero.skillCD_Set;
    hero.secondSkillCD = hero.skill2CD_Set;
    return "charged skills";
}

std::string GiveCoins(Game&, Dice& dice) {
    GameManager::instance->AddMoney(dice.Int(1, 200));
    return "coins";
}

// An enemy may carry the floor's key, so it stays.
std::string PutBesideHero(Game& game, Dice& dice, const Template& card) {
    // Needs at least one neighbour, as Pick cannot choose from an empty list.
    const Cards* replaced = dice.Pick(HeroCard::instance->Neighbours());
    if (replaced->IsEnemy() || replaced->HasTag(Cards::stairTag)) return "nothing";
    return PutCard(game, replaced->GetCell(), card).Object().name;
}

std::string PutCuriosity(Game& game, Dice& dice) {
    const GameManager& manager = *GameManager::instance;
    return PutBesideHero(
        game, dice,
        dice.Pick(std::array{manager.casinoCard, manager.caveCard, manager.businessCard, manager.fateCard,
                             manager.rollCard, manager.boxCard, manager.boomCard, manager.boomCard}));
}

// A boss has to be beaten.
std::string PutStairs(Game& game, Dice& dice) {
    const GameManager& manager = *GameManager::instance;
    for (const EnemyCards* enemy : GameManager::GetAllEnemy()) {
        // Comes before the look for stairs, so with a boss on the floor the favour is a weapon to
        // fight it with.
        if (enemy->HasTag(Cards::bossTag)) return Arm(game, dice);
    }
    if (!manager.stairsCards.empty()) return "nothing";
    return PutBesideHero(game, dice,
                         manager.floor == manager.goal ? manager.stairCard_Goddess : manager.stairCard);
}

}  // namespace

std::string GrantFavour(Game& game, Dice& dice) {
    // Repeats act as weights: of ten entries three are cures, so a cure comes 3 times in 10 and
    // coins once.
    constexpr std::array kFavours{Cure,         Cure,      Cure,         Arm,       Arm,
                                  ChargeSkills, GiveCoins, PutCuriosity, PutStairs, PutStairs};
    return dice.Pick(kFavours)(game, dice);
}
