/*
 * Builds the five heroes, which share one layout and differ in component class and picture. Dress
 * makes the Living group first, then hangs the figure, the held weapon and the badges on it; the
 * picture of the dead hero is not moved into that group. AddFigure must come before AddHeldWeapon,
 * which needs hero.role. The hit point bar and the weapon corner are fed by small functions that
 * read the hero's values themselves.
 */
#include <algorithm>
#include <string>

#include "content/cards/card_face.h"
#include "content/creatures/creature_templates.h"
#include "content/creatures/held_weapon.h"
#include "content/effects/effects.h"
#include "content/kit/live.h"
#include "creatures/hero/assassin_hero.h"
#include "creatures/hero/fate_hero.h"
#include "creatures/hero/fire_hero.h"
#include "creatures/hero/pharmacist_hero.h"
#include "creatures/hero/warrior_hero.h"
#include "framework/behaviours/sprite_outline.h"

namespace {

constexpr float kFigureSize = 90;
constexpr float kFigureDrop = 7;  // pixels by which the figure's resting place is lowered

void AddFigure(HeroCard& hero, CardFace& face, Sprite sprite) {
    SceneObject& figure = face.LivingFigure(sprite, kFigureSize);
    hero.role = figure;
    figure.SetParent(hero.other.Get());
    // The position is relative to the parent, so it is set after the move to the Living group.
    figure.localPosition = HeroCard::kRoleRest;
    figure.layer = layer::kFigures + 1;  // a lunge passes in front of its target
    figure.Add<SpriteOutline>().outlineColor = kit::kPaleGold;
}

void AddHitPoints(HeroCard& hero, CardFace& face) {
    constexpr Vec2 kAt{0, -40};
    Slider& bar = kit::Bar(face.badges, {kAt, {104, 28}}, kit::kRed);
    kit::WhileShown(bar.Object(), [&bar, &hero] {
        // With 6 of 8 hit points the bar stands at 0.75. The max keeps a maximum of 0 from causing
        // a division by zero.
        bar.SetValue(static_cast<float>(hero.hp) / static_cast<float>(std::max(1, hero.maxHp)));
    });
    const Badge hitPoints = face.AddBadge(kAt, {}, Vec2(0), {.size = 18});
    hero.hpTextObj = hitPoints.object;
    hero.hpText = hitPoints.text;
}

// Bare hands have no power to show.
void AddWeaponPower(HeroCard& hero, CardFace& face) {
    const kit::Place disc{.size = Vec2(55)};
    SceneObject& corner = kit::Group(face.badges, "WeaponPower", {CardFace::kUpperLeft + Vec2(2, -2)});
    hero.sword = kit::Picture(corner, "signs/power", disc).Object();
    hero.atkDown = kit::Hidden(kit::Picture(corner, "signs/attack_down", disc).Object());

    const Badge power =
        face.AddBadge(Vec2(corner.localPosition), {}, Vec2(0), {.size = 21, .color = kit::kGold});
    // The number joins the corner group, so that it belongs with the icons whose opacity is set
    // below.
    power.object.SetParent(&corner);
    hero.apTextObj = power.object;
    hero.apText = power.text;
    kit::WhileShown(corner, [&corner, &hero] {
        // A hero with no power left still shows the corner for as long as atkDown is active.
        corner.opacity = hero.attackPower > 0 || hero.atkDown->IsActive() ? 1 : 0;
    });
}

void Dress(HeroCard& hero, const std::string& picture) {
    CardFace face(hero, 0, CardFamily::Hero);
    face.root.tag = Cards::heroTag;
    hero.other = face.body.AddChild("Living");
    hero.other->localPosition.y = -kFigureDrop * kit::kPixel;
    face.badges.SetParent(hero.other.Get());
    hero.heroDie = kit::Hidden(face.Figure("heroes/" + picture + "_dead"));
    hero.arrow = ArrowEffect();
    AddFigure(hero, face, "heroes/" + picture);
    AddHeldWeapon(hero);
    AddHitPoints(hero, face);
    AddWeaponPower(hero, face);
    face.AddEffects();
}

// Each template is called Hero, whichever Kind it builds; the kind lives in the build step alone.
template <class Kind>
Template Hero(std::string picture) {
    return {"Hero", [picture](SceneObject& root) { Dress(root.Add<Kind>(), picture); }};
}

}  // namespace

Template HeroTemplate(GameManager::Hero kind) {
    switch (kind) {
        case GameManager::Hero::Warrior:
            return Hero<WarriorHero>("warrior");
        case GameManager::Hero::Assassin:
            return Hero<AssassinHero>("assassin");
        case GameManager::Hero::Fire:
            return Hero<FireHero>("fire");
        case GameManager::Hero::Pharmacist:
            return Hero<PharmacistHero>("pharmacist");
        case GameManager::Hero::Fate:
            return Hero<FateHero>("fate");
    }
    // A kind not listed above gives an empty template.
    return {};
}
