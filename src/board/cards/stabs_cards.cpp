/*
 * The trap rolls its power once, at the start, and keeps it. When the hero steps on it, the hero's
 * side is compared with the sides the spikes point to, damage is dealt on a match, and the trap is
 * used up either way. Between steps PointTo turns it.
 */
#include "board/cards/stabs_cards.h"

#include "board/cards/hazard_power.h"
#include "board/game_manager.h"
#include "board/music_manager.h"
#include "creatures/hero/hero_card.h"
#include "creatures/hero/hero_manager.h"
#include "engine/base/log.h"
#include "engine/motion/animator.h"
#include "engine/ui/text.h"

namespace {

// At level 6 of the stages this gives 3 to 6.
constexpr HazardPower kPower{.inStages = 1, .inEndless = 4};

// By TrapShape, then by Direction.
constexpr const char* kTurnTriggers[3][4]{
    {"lefttoup", "righttodown", "downtoleft", "uptoright"},
    {"LUtoUR", "RDtoDL", "LDtoLU", "URtoRD"},
    {"ToV", "ToV", "ToH", "ToH"},
};
// Indexed by the value of Direction, so the order must match that enum.
constexpr std::array kDirectionNames{"up", "down", "left", "right"};

bool IsHeroImmune() {
    const bool lightFooted =
        GameManager::instance->hero == GameManager::Hero::Assassin && AsHManager::instance->skill4State != 0;
    return lightFooted || HeroCard::instance->ignoreStab;
}

}  // namespace

// The shape picks the row and the new side the column: Corner and Right give "URtoRD".
const char* StabsCards::TurnTrigger(TrapShape shape, Direction side) {
    return kTurnTriggers[static_cast<int>(shape)][static_cast<int>(side)];
}

void StabsCards::Start() {
    GetCardMessage();
    power = kPower.Roll();
    UpdateText();
}

void StabsCards::Test() {
    Log::Debug("success");
}

void StabsCards::CardEvent() {
    GameManager::instance->ismoving.Hold(InputLock::Turn);
    MusicManager::PlayEffectSound(MusicManager::a_StabandFlamethrower);
    HeroCard& hero = *HeroCard::instance;
    const Direction heroSide = GetHeroDirection();
    // A corner that points up also covers the right, so a hero above it or to its right is hit.
    const bool facesHero = heroSide == direction || heroSide == direction2();
    if (facesHero && !IsHeroImmune()) hero.BeHit_Attack(power);
    DestroyAndMove();
    hero.UpdateText();
}

void StabsCards::RemoveCard() {
    RemoveFrom(GameManager::instance->stabsCards);
}

void StabsCards::UpdateText() {
    powerText->SetNumber(power);
}

void StabsCards::PointTo(Direction side) {
    direction = side;
    animator->SetTrigger(TurnTrigger(shape, side));
    if (shape == TrapShape::Corner) Log::Debug(kDirectionNames[static_cast<int>(side)]);
}
