/*
 * Sets how much a blood bottle heals and gives it to the hero on taking. Start draws the amount
 * from the upgrade level, and CardEvent adds the hero's bonuses to it.
 */
#include "board/cards/blood_cards.h"

#include "board/game_manager.h"
#include "board/music_manager.h"
#include "creatures/hero/hero_card.h"
#include "engine/ports/random.h"
#include "engine/ui/text.h"
#include "framework/language/tr.h"
#include "progression/basic_manager.h"

namespace {

constexpr Tr kTaken{"获得血瓶", "獲得血瓶", "Get blood"};

}  // namespace

void BloodCards::Start() {
    GetCardMessage();
    const int level = BasicManager::instance->bloodLevel;
    // Level 2 gives 3 to 6. For a skill bottle, UpdateText replaces this draw straight away.
    bloodPower = Random::Int(level + 1, level + 4);
    UpdateText();
}

void BloodCards::CardEvent() {
    Cards::CardEvent();
    GameManager& game = *GameManager::instance;
    HeroCard& hero = *HeroCard::instance;
    MusicManager::PlayEffectSound(MusicManager::a_GetBlood);
    game.LogMessage(kTaken.Text());

    if (game.hero == GameManager::Hero::Pharmacist) bloodPower += hero.skill3Level;
    bloodPower += hero.bloodUp;
    hero.AddHp(bloodPower);
    if (hero.isPoisoning) hero.Detoxification();
    DestroyAndMove();
}

void BloodCards::RemoveCard() {
    RemoveFrom(GameManager::instance->bloodCards);
}

void BloodCards::AddPower(int power) {
    bloodPower += power;
    // Writes the label itself, because UpdateText would set a skill bottle back to the skill level
    // and lose the added power.
    bloodPowerText->SetText(Format("+{0}", bloodPower));
}

void BloodCards::UpdateText() {
    // More than a display step: it sets the amount that CardEvent will heal.
    if (isSkillBlood) bloodPower = HeroCard::instance->skillLevel;
    bloodPowerText->SetText(Format("+{0}", bloodPower));
}
