#include "board/panels/fates.h"

#include "board/cards/arms_cards.h"
#include "board/cards/blood_cards.h"
#include "board/cards/poison_cards.h"
#include "board/game_manager.h"
#include "creatures/enemies/enemy_cards.h"
#include "creatures/hero/hero_card.h"
#include "engine/ports/random.h"
#include "framework/language/tr.h"

namespace {

// A fate with an amount: a roll from 1 up, and 1 more for every so many stages or endless floors.
struct Gift {
    int highestRoll;
    int stagesPerBonus;
    int floorsPerBonus;
    Tr message;

    int Roll() const {
        const GameManager& game = *GameManager::instance;
        const int bonus = game.IsEndless() ? game.floor / floorsPerBonus : game.level / stagesPerBonus;
        return Random::Int(1, highestRoll) + bonus;
    }
    void Announce(int amount) const { GameManager::instance->LogMessage(message.Format(amount)); }
};

constexpr Gift kCure{
    3,
    3,
    5,
    {"为角色回复{0}点生命值", "為角色回复{0}點生命值", "Restore {0} points of health to the character"}};
constexpr Gift kPowerUp{2,
                        3,
                        5,
                        {"如果装备武器，攻击力提高{0}点", "如果裝備武器，攻擊力提高{0}點",
                         "If equipped with a weapon, attack power increases by {0} points"}};
constexpr Gift kMoney{5, 2, 4, {"获得{0}枚金币", "獲得{0}枚金幣", "Get {0} coins"}};
constexpr Gift kAttack{5,
                       3,
                       5,
                       {"随机对一个敌人造成{0}点伤害", "隨機對一個敵人造成{0}點傷害",
                        "Inflict {0} damage to an enemy at random"}};
constexpr Gift kAttackAll{
    2, 3, 5, {"对所有敌人造成{0}点伤害", "對所有敵人造成{0}點傷害", "Inflict {0} damage to all enemies"}};
constexpr Gift kAllArmsPowerUp{2,
                               4,
                               6,
                               {"场上所有武器攻击力提高{0}点", "場上所有武器攻擊力提高{0}點",
                                "Increase the attack power of all weapons on the field by {0} points"}};
constexpr Gift kBeHit{3, 4, 6, {"失去{0}点生命值", "失去{0}點生命值", "Lose {0} health points"}};
constexpr Gift kEnemyHpUp{3,
                          4,
                          6,
                          {"场上所有敌人血量提高{0}点", "場上所有敵人血量提高{0}點",
                           "Increase the HP of all enemies on the field by {0} points"}};
constexpr Gift kArmsPowerDown{3,
                              4,
                              6,
                              {"场上所有武器攻击力减少{0}点", "場上所有武器攻擊力減少{0}點",
                               "Reduce the attack power of all weapons on the field by {0} points"}};

bool IsSpared() {
    return GameManager::instance->hero == GameManager::Hero::Fate;
}

template <class Card>
std::vector<Card*> Reversed(const std::vector<Card*>& cards) {
    return {cards.rbegin(), cards.rend()};
}

// One roll for all of the cards.
template <class Card, class Action>
void Bestow(const Gift& gift, const std::vector<Card*>& cards, Action action) {
    const int amount = gift.Roll();
    if (cards.empty()) return;
    for (Card* card : cards) {
        std::invoke(action, card, amount);
    }
    gift.Announce(amount);
}

template <class Card, class Spawner>
void Transmute(const std::vector<Card*>& bottles, Spawner spawner, const Tr& message) {
    if (bottles.empty()) return;
    GameManager& game = *GameManager::instance;
    for (Card* bottle : bottles) {
        if (!bottle->BeginLeaving()) continue;
        bottle->ShowDisappearEffect();
        bottle->RemoveCard();
        (game.*spawner)(bottle->Position(), game.otherPrefabs);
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
    if (hero.attackPower <= 0) return;
    hero.SetArms(hero.property, hero.attackWay, hero.attackPower + amount);
    kPowerUp.Announce(amount);
}

void Fate_Money(Vec3 origin) {
    const int amount = kMoney.Roll();
    for (int i = 0; i < amount; ++i) {
        Instantiate(GameManager::instance->coinFly, origin);
    }
    kMoney.Announce(amount);
}

void Fate_Attack() {
    const int amount = kAttack.Roll();
    const std::vector<EnemyCards*> enemies = GameManager::GetAllEnemy();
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
    Bestow(kArmsPowerDown, GameManager::GetAllArms(),
           [](ArmsCards* weapon, int amount) { weapon->AddPower(-amount); });
}
