/*
 * Gives a weapon card its strength and hands it to the hero. Start draws the strength from the
 * upgrade level for its kind, AddPower may change it while the card lies on the board, and
 * CardEvent adds the hero's bonuses before passing it on.
 */
#include "board/cards/arms_cards.h"

#include "board/game_manager.h"
#include "board/label_pulse.h"
#include "board/music_manager.h"
#include "creatures/hero/hero_card.h"
#include "engine/ports/random.h"
#include "engine/ui/text.h"
#include "framework/language/tr.h"
#include "progression/basic_manager.h"

namespace {

constexpr Tr kTaken{"获得武器", "獲得武器", "Get weapon"};

// The bonuses add up: with 2 for the kind, 1 for poison and 3 for all weapons, a poison weapon
// gains 6 and another of that kind 5.
int HeroBonus(const HeroCard& hero, AttackWay way, Property element) {
    const int forKind = IsRanged(way) ? hero.remoteUp : hero.normalUp;
    const int forElement = element == Property::Poison ? hero.poisonArmsUp : 0;
    return forKind + forElement + hero.allArmsPowerUp;
}

}  // namespace

int ArmsCards::UpgradeLevel(AttackWay way) {
    const BasicManager& upgrades = *BasicManager::instance;
    return IsRanged(way) ? upgrades.remoteArmsLevel : upgrades.normalArmsLevel;
}

void ArmsCards::Start() {
    GetCardMessage();
    if (attackWay != AttackWay::Null) {
        const int level = UpgradeLevel(attackWay);
        // Level 0 gives 1 to 4, level 3 gives 4 to 7.
        attackPower = Random::Int(level + 1, level + 4);
    }
    UpdateText();
}

void ArmsCards::CardEvent() {
    Cards::CardEvent();
    MusicManager::PlayEffectSound(MusicManager::a_GetArms);
    GameManager::instance->LogMessage(kTaken.Text());
    HeroCard& hero = *HeroCard::instance;
    // Added only on taking, so the bonuses are those the hero has at that moment.
    attackPower += HeroBonus(hero, attackWay, property);
    hero.SetArms(property, attackWay, attackPower);
    DestroyAndMove();
}

void ArmsCards::RemoveCard() {
    RemoveFrom(GameManager::instance->armsCards);
}

void ArmsCards::AddPower(int power) {
    attackPower = std::max(attackPower + power, 1);
    StartSequence(APTextAnim());
    UpdateText();
}

void ArmsCards::UpdateText() {
    apText->SetNumber(attackPower);
}

Sequence ArmsCards::APTextAnim() {
    return LabelPulse(apTextObj);
}
