/*
 * Puts a weapon in the hero's hand and animates it. AddHeldWeapon hangs one picture on the hero's
 * figure and gives it an animator whose clips draw, swing or rest it. Each clip sets pivot, size,
 * angle and scale afresh through Hold, so none of these lingers from an earlier clip. The hero's
 * role has to exist first, because the picture is its child and is placed by its size.
 */
#include "content/creatures/held_weapon.h"

#include <cmath>

#include "content/cards/card_id.h"
#include "content/kit/widgets.h"
#include "creatures/hero/hero_card.h"
#include "engine/motion/animator.h"

namespace {

// In shares of the figure's size.
constexpr Vec2 kHand{26 / 128.f, -24 / 128.f};

struct Grip {
    Vec2 pivot;
    float size;     // pixels
    float degrees;  // at rest
};

// A bow is aimed sideways, where it does not cover the face.
constexpr Grip kUpright{Vec2(38 / 128.f), 62, 18};
constexpr Grip kAimed{Vec2(48 / 128.f), 54, -32};

constexpr float kDrawSeconds = 0.25f;
constexpr float kSwingSeconds = 0.3f;

void Hold(SceneObject& weapon, float degrees, float scale = 1) {
    // The sprite decides the grip, so a clip that changes the sprite must do so before it calls
    // Hold.
    const Grip& grip = weapon.Get<Image>().sprite.Name().starts_with("bow") ? kAimed : kUpright;
    weapon.pivot = grip.pivot;
    weapon.size = Vec2(grip.size * kit::kPixel);
    weapon.rotation = grip.degrees + degrees;
    weapon.localScale = {scale, scale, 1};
}

// Drawn back a little, brought down hard, and raised again.
void Swing(SceneObject& weapon, float time) {
    constexpr float kWindUp = 0.25f;  // of the swing's time
    const float share = time / kSwingSeconds;
    // In a hit of 0.3 seconds the weapon is 35 degrees off its rest angle at 0.0375 s, passes that
    // angle again at 0.075 s, reaches -105 at 0.1875 s and ends at rest, without a jump between
    // the two halves.
    if (share < kWindUp) {
        Hold(weapon, 35 * std::sin(kPi * share / kWindUp));
    } else {
        Hold(weapon, -105 * std::sin(kPi * (share - kWindUp) / (1 - kWindUp)));
    }
}

AnimationClip Draw(Sprite sprite) {
    return {kDrawSeconds, false, [sprite](SceneObject& weapon, float time) {
                weapon.Get<Image>().sprite = sprite;
                // Rest may have left the weapon invisible, as it does while the hero has no attack
                // power.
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
    SceneObject& weapon = kit::Picture(*hero.role, {}, {kHand * hero.role->size}).Object();
    weapon.name = "Weapon";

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
