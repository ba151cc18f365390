/*
 * Carries out the fates on the hero, the purse or the cards on the field. Except for the two that
 * swap bottles, each takes its range, growth and message from a Gift, rolls an amount, applies it
 * and announces it. Bestow gives one rolled amount to a whole list of cards, and Transmute
 * replaces bottles of one sort with the other.
 */
#include "board/panels/fates.h"

#include "board/cards/arms_cards.h"
#include "board/cards/blood_cards.h"
#include "board/cards/poison_cards.h"
#include "board/effects/coin_fly.h"
#include "board/game_manager.h"
#include "creatures/enemies/enemy_cards.h"
#include "creatures/hero/hero_card.h"
#include "engine/ports/random.h"
#include "framework/language/tr.h"

namespace {

// An amount is 1 higher for every so many stages, or endless floors.
struct Growth {
    // Both numbers are used as divisors, so neither may be 0.
    int stages;
    int floors;
};

constexpr Growth kFast{.stages = 2, .floors = 4};
constexpr Growth kSteady{.stages = 3, .floors = 5};
constexpr Growth kSlow{.stages = 4, .floors = 6};

// A fate with an amount, which is rolled from 1 up.
struct Gift {
    int highestRoll;
    Growth growth;
    Tr message;

    // The bonus is a whole-number division that shifts the entire range. kCure rolls 1 to 3; at
    // stage 7 it adds 7 / 3 = 2 and gives 3 to 5, and on endless floor 12 it adds 12 / 5 = 2 as
    // well.
    int Roll() const {
        const GameManager& game = *GameManager::instance;
        const int bonus = game.IsEndless() ? game.floor / growth.floors : game.level / growth.stages;
        return Random::Int(1, highestRoll) + bonus;
    }
    void Announce(int amount) const { GameManager::instance->LogMessage(message.Format(amount)); }
};

constexpr Gift kCure{
    .highestRoll = 3,
    .growth = kSteady,
    .message = {"为角色回复{0}点生命值", "為角色回复{0}點生命值",
                "Restore {0} points of health to the character"},
};
constexpr Gift kPowerUp{
    .highestRoll = 2,
    .growth = kSteady,
    .message = {"如果装备武器，攻击力提高{0}点", "如果裝備武器，攻擊力提高{0}點",
                "If equipped with a weapon, attack power increases by {0} points"},
};
constexpr Gift kMoney{
    .highestRoll = 5,
    .growth = kFast,
    .message = {"获得{0}枚金币", "獲得{0}枚金幣", "Get {0} coins"},
};
constexpr Gift kAttack{
    .highestRoll = 5,
    .growth = kSteady,
    .message = {"随机对一个敌人造成{0}点伤害", "隨機對一個敵人造成{0}點傷害",
                "Inflict {0} damage to an enemy at random"},
};
constexpr Gift kAttackAll{
    .highestRoll = 2,
    .growth = kSteady,
    .message = {"对所有敌人造成{0}点伤害", "對所有敵人造成{0}點傷害", "Inflict {0} damage to all enemies"},
};
constexpr Gift kAllArmsPowerUp{
    .highestRoll = 2,
    .growth = kSlow,
    .message = {"场上所有武器攻击力提高{0}点", "場上所有武器攻擊力提高{0}點",
                "Increase the attack power of all weapons on the field by {0} points"},
};
constexpr Gift kBeHit{
    .highestRoll = 3,
    .growth = kSlow,
    .message = {"失去{0}点生命值", "失去{0}點生命值", "Lose {0} health points"},
};
constexpr Gift kEnemyHpUp{
    .highestRoll = 3,
    .growth = kSlow,
    .message = {"场上所有敌人血量提高{0}点", "場上所有敵人血量提高{0}點",
                "Increase the HP of all enemies on the field by {0} points"},
};
constexpr Gift kArmsPowerDown{
    .highestRoll = 3,
    .growth = kSlow,
    .message = {"场上所有武器攻击力减少{0}点", "場上所有武器攻擊力減少{0}點",
                "Reduce the attack power of all weapons on the field by {0} points"},
};

bool IsSpared() {
    return GameManager::instance->hero == GameManager::Hero::Fate;
}

// Builds a new list and leaves the one passed in as it was.
template <class Card>
std::vector<Card*> Reversed(const std::vector<Card*>& cards) {
    return {cards.rbegin(), cards.rend()};
}

// One roll for all of the cards.
template <class Card, class Action>
void Bestow(const Gift& gift, const std::vector<Card*>& cards, Action action) {
    // Rolled before the test for an empty list, so a random number is used up even when there is
    // no card to receive it.
    const int amount = gift.Roll();
    if (cards.empty()) return;
    for (Card* card : cards) {
        // std::invoke accepts both a member function of the card and a plain callable such as the
        // lambda in Fate_ArmsPowerDown.
        std::invoke(action, card, amount);
    }
    gift.Announce(amount);
}

// The spawner is a pointer to a GameManager member, which makes the new card under otherPrefabs.
template <class Card, class Spawner>
void Transmute(const std::vector<Card*>& bottles, Spawner spawner, const Tr& message) {
    if (bottles.empty()) return;
    GameManager& game = *GameManager::instance;
    for (Card* bottle : bottles) {
        // Only a bottle whose Dissolve returns true is replaced, and its successor takes the same
        // position.
        if (bottle->Dissolve()) (game.*spawner)(bottle->Position(), game.otherPrefabs);
    }
    game.LogMessage(message.Text());
}

}  // namespace

void Fate_Cure() {
    const int amount = kCure.Roll();
    HeroCard::instance->AddHp(amount);
    kCure.Announce(amount);
}

void Fate_PowerUp() {
    const int amount = kPowerUp.Roll();
    HeroCard& hero = *HeroCard::instance;
    // Without a weapon there is nothing to strengthen, and no message either.
    if (hero.attackPower <= 0) return;
    // Setting the same element and kind again changes the power alone: 5 with an amount of 2
    // becomes 7.
    hero.SetArms(hero.property, hero.attackWay, hero.attackPower + amount);
    kPowerUp.Announce(amount);
}

void Fate_Money() {
    const int amount = kMoney.Roll();
    // The purse is not touched here; the amount travels with the coins. fateShop must still exist,
    // since they start from it.
    CoinFly::SendToRunPurse(amount, GameManager::instance->fateShop->Position());
    kMoney.Announce(amount);
}

void Fate_Attack() {
    const int amount = kAttack.Roll();
    const std::vector<EnemyCards*> enemies = GameManager::GetAllEnemy();
    // Random::Pick needs at least one enemy to choose from.
    if (enemies.empty()) return;
    Random::Pick(enemies)->BeHit_Other(amount);
    kAttack.Announce(amount);
}

void Fate_AttackAll() {
    Bestow(kAttackAll, Reversed(GameManager::GetAllEnemy()), &EnemyCards::BeHit_Other);
}

void Fate_AllArmsPowerUp() {
    Bestow(kAllArmsPowerUp, GameManager::GetAllArms(), &ArmsCards::AddPower);
}

void Fate_PoisonToBlood() {
    Transmute(GameManager::GetAllPoison(), &GameManager::InsBloodCards, kPoisonToBloodText);
}

void Fate_BeHit() {
    const int amount = kBeHit.Roll();
    HeroCard::instance->BeHit_Attack(amount);
    kBeHit.Announce(amount);
}

void Fate_EnemyHpUp() {
    if (IsSpared()) return;
    Bestow(kEnemyHpUp, GameManager::GetAllEnemy(), &EnemyCards::AddHP_Over);
}

void Fate_BloodToPoison() {
    if (IsSpared()) return;
    Transmute(Reversed(GameManager::GetAllBlood()), &GameManager::InsPoisonCards, kBloodToPoisonText);
}

void Fate_ArmsPowerDown() {
    if (IsSpared()) return;
    // The sign is turned only for the cards. The announcement keeps the positive amount, as its
    // wording already speaks of a reduction.
    Bestow(kArmsPowerDown, GameManager::GetAllArms(),
           [](ArmsCards* weapon, int amount) { weapon->AddPower(-amount); });
}
