/*
 * Makes the templates of the things that fly or burn across cells. Arrow, bullet and stolen coin
 * share Projectile, which joins one picture to the behaviour given as its type argument. The flame
 * jet is built by hand, as its picture is reshaped by PoseJet while a child throws embers.
 */
#include <cmath>

#include "board/effects/movers.h"
#include "content/effects/effects.h"
#include "content/effects/looks.h"
#include "content/kit/widgets.h"
#include "creatures/enemies/bullet.h"
#include "creatures/enemies/steal_money.h"
#include "engine/motion/animator.h"

namespace {

// The behaviour is added without arguments, so it has to be default-constructible.
template <class Behaviour>
Template Projectile(const char* name, Sprite sprite, float size) {
    return {name, [=](SceneObject& root) {
                MakeRunEffect(root, layer::kEffects);
                kit::Picture(root, sprite, {.size = Vec2(size)});
                root.Add<Behaviour>();
            }};
}

// The jet shoots out from its foot, flickers and dies down.
void PoseJet(SceneObject& jet, float time) {
    // Static, so that the curves are built once and shared by all jets. The state is 1 s long, so
    // seconds serve directly as the curve's position.
    static const Curve kLength{{0, 0.2f}, {0.14f, 1, Ease::OutQuad}, {0.7f, 1}, {1, 0.5f, Ease::InQuad}};
    static const Curve kOpacity{{0.7f, 1}, {0.95f, 0}};
    // The sine makes the width waver between 0.9 and 1.1, about seven times in the second.
    jet.localScale = {1 + 0.1f * std::sin(time * 45), kLength.Evaluate(time), 1};
    jet.opacity = kOpacity.Evaluate(time);
}

}  // namespace

Template FlameJetEffect() {
    return {"FlameJet", [](SceneObject& root) {
                MakeRunEffect(root, layer::kStatuses);  // it burns for long, so the numbers stay above it
                SceneObject& jet = kit::Picture(root, "effects/flame_jet", {{0, -78}, {68, 128}}).Object();
                // Scaling works from the pivot, so the foot stays in place while the length
                // changes.
                jet.pivot = kit::kBottom;
                jet.Add<Animator>().AddState("Burn", {.length = 1, .pose = PoseJet});
                AddLook(root.AddChild("Embers"), looks::JetEmbers());
                root.Add<FireEffect>();
            }};
}

Template ArrowEffect() {
    return Projectile<Arrow>("Arrow", "effects/arrow", 84);
}

Template BulletEffect(Sprite shot) {
    return Projectile<Bullet>("Bullet", shot, 68);
}

Template StealMoneyEffect() {
    return Projectile<StealMoney>("StealMoney", "icons/coin", 40);
}
