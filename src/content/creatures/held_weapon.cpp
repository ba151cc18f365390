#include "content/creatures/held_weapon.h"

#include <cmath>

#include "content/cards/card_id.h"
#include "content/kit/widgets.h"
#include "creatures/hero/hero_card.h"
#include "engine/motion/animator.h"

namespace {

// In shares of the pictures' sizes.
constexpr Vec2 kHand{26 / 128.f, -24 / 128.f};
constexpr Vec2 kGrip{38 / 128.f, 38 / 128.f};

constexpr float kWeaponSize = 62 * kit::kPixel;
constexpr float kRestDegrees = 22;
constexpr float kDrawSeconds = 0.25f;
constexpr float kSwingSeconds = 0.3f;

void Hold(SceneObject& weapon, float degrees, float scale = 1) {
    weapon.rotation = kRestDegrees + degrees;
    weapon.localScale = {scale, scale, 1};
}

// Drawn back a little, brought down hard, and raised again.
void Swing(SceneObject& weapon, float time) {
    const float share = time / kSwingSeconds;
    Hold(weapon,
         share < 0.25f ? 35 * std::sin(kPi * share / 0.25f) : -105 * std::sin(kPi * (share - 0.25f) / 0.75f));
}

AnimationClip Draw(Sprite sprite) {
    return {kDrawSeconds, false, [sprite](SceneObject& weapon, float time) {
                weapon.Get<Image>().sprite = sprite;
                weapon.opacity = 1;
                Hold(weapon, 0, 1 + 0.4f * std::sin(kPi * time / kDrawSeconds));
            }};
}

AnimationClip Rest(const HeroCard& hero) {
    return {.pose = [&hero](SceneObject& weapon, float) {
        weapon.opacity = hero.attackPower > 0 ? 1 : 0;
        Hold(weapon, 0);
    }};
}

}  // namespace

void AddHeldWeapon(HeroCard& hero) {
    SceneObject& weapon = kit::Picture(*hero.role, {}, {kHand * hero.role->size, Vec2(kWeaponSize)}).Object();
    weapon.name = "Weapon";
    weapon.pivot = kGrip;

    auto& animator = weapon.Add<Animator>();
    animator.AddState("Rest", Rest(hero));
    animator.AddState("ArmsHit", {kSwingSeconds, false, Swing}, "Rest");
    animator.AddState("LostArms", {HeroCard::kBreakSeconds, false, Swing}, "Rest");
    for (const AttackWay way : kWeaponKinds) {
        for (const Property element : kWeaponElements) {
            animator.AddState(HeroCard::WeaponTrigger(way, element), Draw(WeaponSprite(way, element)),
                              "Rest");
        }
    }
    hero.animator = animator;
    hero.armsPoint = weapon;
}
