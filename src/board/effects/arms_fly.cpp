/*
 * A flying weapon's template is picked by kind, then by element. Once made, the object spins in
 * Update while Fly swells, lifts and shrinks it, and finally destroys it.
 */
#include "board/effects/arms_fly.h"

#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

namespace {

Template OfElement(const ArmsFlyManager::ByElement& templates, Property property) {
    // The slots do not follow the order of Property, so the element is searched for: Fire has the
    // value 1 but sits in slot 2.
    constexpr std::array kOrder{Property::Null, Property::Poison, Property::Fire, Property::Ice};
    for (std::size_t i = 0; i < kOrder.size(); ++i) {
        if (kOrder[i] == property) return templates[i];
    }
    return {};
}

}  // namespace

Template ArmsFlyManager::ArmsFly(Property property, AttackWay attackWay) const {
    switch (attackWay) {
        case AttackWay::Normal:
            return OfElement(swordFly, property);
        case AttackWay::Remote:
            return OfElement(bowFly, property);
        case AttackWay::Magic:
            return OfElement(wandFly, property);
        case AttackWay::DoubleheadSpear:
            return OfElement(doubleheadSpearFly, property);
        case AttackWay::Hammer:
            return OfElement(hammerFly, property);
        default:
            return {};
    }
}

void ArmsFly::Update() {
    constexpr int kDegreesPerSpeed = -6;
    // The turn is per update, not per second: speed 2 gives -12 degrees each time.
    Object().rotation += static_cast<float>(kDegreesPerSpeed * speed);
}

Sequence ArmsFly::Fly() {
    Tween::Scale(Object(), {1.5f, 1.5f, 0}, 0.2f);
    Tween::Move(Object(), Object().Position() + Vec3(0, 2, 0), 0.6f);
    co_await Seconds(0.15f);
    Tween::Scale(Object(), {0.7f, 0.7f, 0}, 0.4f);
    co_await Seconds(0.4f);
    // This comes after about 0.55 s, before the 0.6 s rise has ended.
    Object().Destroy();
}
