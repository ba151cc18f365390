// The hero's attack on an enemy, and every other way in which it loses or regains hit points.
#include <algorithm>

#include "board/effects/effect_manager.h"
#include "board/effects/hp_log_manager.h"
#include "board/effects/out_effect_manager.h"
#include "board/game_manager.h"
#include "board/music_manager.h"
#include "creatures/enemies/enemy_cards.h"
#include "creatures/enemies/weapon_splash.h"
#include "creatures/hero/hero_card.h"
#include "engine/ui/image.h"

namespace {

// Resolves blows against an enemy. A click on the card reaches Attack, which takes the cell of a
// dead enemy, swings the weapon or falls back on bare hands. Damage passes through LoseHp, which
// changes the number and its label but kills nobody; the BeHitAnim pair then looks at hp and picks
// a flinch or a death. The weapon's path also leads on to the end of the player's move, while
// blasts, burns and the like take the path that does not.
struct Squash {
    Vec3 scale;
    float seconds;
};

constexpr Squash kFlinch[] = {{{0.6f, 1.4f, 1}, 0.05f}, {{1.4f, 0.6f, 1}, 0.1f}, {{1, 1, 1}, 0.05f}};
// The sum of the three steps in kFlinch, 0.05 + 0.1 + 0.05. Change them together, or the turn ends
// before or after the flinch does.
constexpr float kFlinchSeconds = 0.2f;

const AudioClip& ClipOf(AttackWay way) {
    if (way == AttackWay::Hammer) return MusicManager::a_Hammer;
    if (way == AttackWay::Magic) return MusicManager::a_Wand;
    if (way == AttackWay::Remote) return MusicManager::a_Bow;
    return MusicManager::a_Hit_SwordSpear;
}

}  // namespace

void EnemyCards::CardEvent() {
    Cards::CardEvent();
    HeroCard& hero = *HeroCard::instance;
    Attack(hero.GetAttackPower(), hero.GetAttackWay(), hero.GetProperty());
    hero.UpdateText();
    UpdateText();
}

void EnemyCards::Attack(int power, AttackWay way, Property element) {
    // A dead enemy can still be clicked while its card lies on the cell; the hero then moves in
    // and takes its money.
    if (isBroken) {
        DestroyAndMove();
        GameManager::instance->AddMoney(money);
    } else if (power > 0) {
        BeHitWithArms(power, way, element);
    } else {
        HeroCard::instance->effect->HitWithoutArmsEffect_Play();
        effect->HitWithoutArmsEffect_Play();
        BeHitWithoutArms();
    }
}

void EnemyCards::BeHitWithArms(int power, AttackWay heroAttackWay, Property heroProperty) {
    HeroCard& hero = *HeroCard::instance;
    hero.SwingWeapon();
    ShowWeaponHit(heroAttackWay);
    GetDir();

    const bool backstab = AssassinSkill();
    const int bonus = backstab ? hero.skill3Level : 0;
    // Worked out before the blow, while hp is still whole. Power 8 against 5 hit points leaves 3;
    // a backstab bonus of 2 leaves 5, since the bonus does part of the work. Power 5 against 5
    // leaves 0, which breaks the weapon.
    const int powerLeft = power - std::max(0, hp - bonus);
    if (backstab) hero.AddHp(1);
    Afflict(heroProperty);
    // The splash is capped by the hit points before this blow, so it must precede BeHit_Attack.
    SplashAround(*this, heroAttackWay, heroProperty, std::min<int>(power, hp));

    if (powerLeft > 0) hero.SetAttackPower(powerLeft + hero.recoverArms);
    BeHit_Attack(power + bonus);
    if (powerLeft <= 0) hero.ArmsBroken();
}

bool EnemyCards::AssassinSkill() const {
    const Cards* above = Neighbour(Direction::Up);
    return GameManager::instance->hero == GameManager::Hero::Assassin && above && above->HasTag(heroTag);
}

void EnemyCards::ShowWeaponHit(AttackWay way) {
    const OutEffectManager& effects = *OutEffectManager::instance;
    if (way == AttackWay::DoubleheadSpear) {
        GetDir_DHSpear();
    } else {
        Instantiate(way == AttackWay::Hammer ? effects.hitHammerEffect : effects.hitNormalEffect, Position());
    }
    if (way == AttackWay::Remote) GetDir_Arrow();
    if (way != AttackWay::Null) MusicManager::PlayEffectSound(ClipOf(way));
}

void EnemyCards::GetDir_Arrow() const {
    const HeroCard& hero = *HeroCard::instance;
    // TowardsHero points from the enemy to the hero, and the arrow flies the other way.
    Shoot(hero.arrow, hero.Position(), Opposite(TowardsHero()));
}

// Bare hands always win, at the price of as many hit points as the enemy has.
void EnemyCards::BeHitWithoutArms() {
    HeroCard& hero = *HeroCard::instance;
    MusicManager::PlayEffectSound(MusicManager::a_HitWithoutArms);
    // The hero pays first, because LoseHp brings hp down to 0.
    hero.BeHit_Attack(hp);
    LoseHp(hp);
    if (!Die()) return;
    hero.AddHp(hero.cureWithoutArms);

    if (LeavesStairs()) {
        StartSequence(EnemyDieAnim_Key());
    } else {
        // EnemyDieAnim puts the remains on the cell; the other ending lets the hero step onto it.
        StartSequence(AlwaysLeavesRemains() ? EnemyDieAnim() : EnemyDieAnim_WithoutArms());
    }
}

void EnemyCards::BeHit_Attack(int power) {
    if (isBroken) return;
    LoseHp(power);
    BeHitAnim();
}

void EnemyCards::BeHit_Boom(int power) {
    // The qualified call skips overrides of BeHit_Other. BossLv5 dodges in both methods, and a
    // virtual call would let it roll twice for one blast.
    EnemyCards::BeHit_Other(power);
}

void EnemyCards::BeHit_Other(int power) {
    if (isBroken || IsLeaving()) return;
    LoseHp(power);
    BeHitAnim_Other();
}

void EnemyCards::LoseHp(int power) {
    // The floating number stops at what was left: 8 against 5 hit points shows 5, though hp falls
    // to -3.
    LoseHp(power, std::min<int>(power, hp));
}

void EnemyCards::LoseHp(int power, int shown) {
    HPLogManager::instance->Log_LostHP(Object(), shown);
    hp -= power;
    UpdateText();
    HPTextAnim();
}

void EnemyCards::BeHitAnim() {
    if (hp > 0) {
        StartSequence(Flinch());
        // A survivor ends the player's move here; after a death, EnemyDieAnim starts the world's
        // turn instead.
        HeroCard::instance->EndTurnAfter(kFlinchSeconds);
    } else if (Die()) {
        StartSequence(EnemyDieAnim());
    }
}

void EnemyCards::BeHitAnim_Other() {
    if (hp > 0) {
        StartSequence(Flinch());
    } else if (Die()) {
        EnemyDieAnim_Other();
    }
}

Sequence EnemyCards::Flinch() {
    isAniming = true;
    Figure().material = myMaterial;
    for (const Squash& squash : kFlinch) {
        Tween::Scale(*role, squash.scale, squash.seconds);
        co_await Seconds(squash.seconds);
    }
    isAniming = false;
    Figure().material = Material::Normal;
}

void EnemyCards::AddHP(int hpPower) {
    // At 8 of 10 hit points, a heal of 5 adds 2. At full health nothing happens, so poison is not
    // cured either.
    if (hp < maxHP) AddHP_Over(std::min(hpPower, maxHP - hp));
}

void EnemyCards::AddHP_Over(int hpPower) {
    MusicManager::PlayEffectSound(MusicManager::a_AddHP);
    hp += hpPower;
    HPLogManager::instance->Log_AddHP(Object(), hpPower);
    HPTextAnim();
    effect->CureEffect_Play();
    PoisonClear();
    UpdateText();
}
