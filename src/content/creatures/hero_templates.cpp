#include <string>

#include "content/cards/card_face.h"
#include "content/creatures/creature_templates.h"
#include "content/creatures/held_weapon.h"
#include "content/effects/effects.h"
#include "content/kit/idle_motion.h"
#include "creatures/hero/assassin_hero.h"
#include "creatures/hero/fate_hero.h"
#include "creatures/hero/fire_hero.h"
#include "creatures/hero/pharmacist_hero.h"
#include "creatures/hero/warrior_hero.h"
#include "framework/behaviours/sprite_outline.h"

namespace {

constexpr float kFigureSize = 90;
constexpr float kFigureDrop = 9;  // pixels by which the picture hangs below the figure's resting place

void AddFigure(HeroCard& hero, CardFace& face, Sprite sprite) {
    SceneObject& figure = face.Figure(sprite, kFigureSize);
    figure.SetParent(hero.other.Get());
    figure.localPosition = HeroCard::kRoleRest;
    figure.pivot.y += kFigureDrop / kFigureSize;
    figure.layer = layer::kFigures + 1;  // a lunge passes in front of its target
    kit::Bob(figure, 0.025f, 1.6f);
    figure.Add<SpriteOutline>().outlineColor = kit::kPaleGold;
    hero.role = figure;
}

void AddBadges(HeroCard& hero, CardFace& face) {
    const Badge hitPoints = face.AddBadge({12, -38}, "signs/heart", {-47, 0}, {.size = 20});
    hero.hpTextObj = hitPoints.object;
    hero.hpText = hitPoints.text;

    const Badge weapon = face.AddBadge({-35, 13}, {}, Vec2(0), {.size = 22, .color = kit::kGold});
    const kit::Place iconPlace{{-36, 36}, Vec2(27)};
    hero.apTextObj = weapon.object;
    hero.apText = weapon.text;
    hero.sword = kit::Picture(face.badges, "signs/attack", iconPlace).Object();
    hero.atkDown = face.Sign("signs/attack_down", iconPlace.at, iconPlace.size.x);
}

void Dress(HeroCard& hero, const std::string& picture) {
    CardFace face(hero, 0, CardFamily::Hero);
    face.root.tag = Cards::heroTag;
    hero.other = face.root.AddChild("Living");
    face.badges.SetParent(hero.other.Get());
    hero.heroDie = kit::Hidden(face.Figure("heroes/" + picture + "_dead"));
    hero.arrow = ArrowEffect();
    AddFigure(hero, face, "heroes/" + picture);
    AddHeldWeapon(hero);
    AddBadges(hero, face);
    face.AddEffects();
}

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
    return {};
}
