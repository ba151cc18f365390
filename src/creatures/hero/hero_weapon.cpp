// The hero's one weapon slot.
#include <fmt/core.h>

#include <array>

#include "board/effects/arms_fly.h"
#include "board/music_manager.h"
#include "creatures/hero/hero_card.h"
#include "engine/motion/animator.h"

namespace {

// In the order of AttackWay and of Property.
constexpr std::array kWeaponNames{"", "Sword", "Bow", "Wand", "DoubleheadSpear", "Hammer"};
// Both arrays are indexed by the enum's value, so a reordered enum would silently pick another
// animation.
constexpr std::array kElementNames{"Normal", "Fire", "Ice", "Poison"};

}  // namespace

// Index 2 in both arrays gives "GetBow_Ice". The animator must have a trigger of exactly that
// name.
std::string HeroCard::WeaponTrigger(AttackWay way, Property element) {
    if (way == AttackWay::Null) return {};
    return fmt::format("Get{}_{}", kWeaponNames[static_cast<int>(way)],
                       kElementNames[static_cast<int>(element)]);
}

void HeroCard::SetArms(Property armsProperty, AttackWay armsAttackWay, int armsAttackPower) {
    SetProperty(armsProperty);
    SetAttackWay(armsAttackWay);
    SetAttackPower(armsAttackPower);
    // With no power left there is no weapon to show, and UpdateText is skipped too, so ArmsBroken
    // calls it itself.
    if (armsAttackPower <= 0) return;
    ShowWeapon(armsAttackWay, armsProperty);
    UpdateText();
}

void HeroCard::SetAttackPower(int power) {
    attackPower = power;
    StartSequence(APTextAnim());
}

void HeroCard::ShowWeapon(AttackWay way, Property element) {
    if (way != AttackWay::Null) animator->SetTrigger(WeaponTrigger(way, element));
}

void HeroCard::SwingWeapon() {
    animator->SetTrigger("ArmsHit");
}

void HeroCard::ArmsBroken() {
    // Makes a second call harmless: the first one has set the power to 0.
    if (attackPower <= 0) return;
    // Runs before SetArms, which overwrites the property and attackWay passed here. The sequence
    // keeps its own copies across the wait.
    StartSequence(ArmsBrokenAnim(property, attackWay));
    SetArms(Property::Null, AttackWay::Null, 0);
    UpdateText();
}

Sequence HeroCard::ArmsBrokenAnim(Property element, AttackWay way) {
    animator->SetTrigger("LostArms");
    co_await Seconds(kBreakSeconds);
    MusicManager::PlayEffectSound(MusicManager::a_ArmsBroken);
    // The template may be empty; then the weapon breaks with just the animation and the sound.
    if (const Template flying = ArmsFlyManager::instance->ArmsFly(element, way)) {
        Instantiate(flying, armsPoint->Position());
    }
}
