// The hero's step at the end of the world's turn, and what all skills have in common.
#include <utility>

#include "board/effects/hp_log_manager.h"
#include "board/game_manager.h"
#include "creatures/hero/hero_card.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/language/tr.h"

namespace {

constexpr Tr kSkillUsed{"发动技能：{0}", "發動技能：{0}", "A skill：{0}"};

constexpr int kCooldownAtLevelZero = 21;
constexpr float kPulseSeconds = 0.3f;
constexpr Vec3 kPulseScale{2, 2, 1};
constexpr float kCountdownTick = 0.1f;
constexpr float kCountdownRest = 0.5f;

}  // namespace

// Weakening comes before poison, because both change the weapon: 5 weakened by 4 leaves 1, which
// poison then does not alter. In the other order poison would change the 5 first.
void HeroCard::UpdateTextAfter() {
    ApplyWeakening();
    // Only logs the amount; clearing it keeps the same points from being logged again next turn.
    if (burnAddHp > 0) HPLogManager::instance->Log_AddHP(Object(), std::exchange(burnAddHp, 0));
    // A sealTime of 2 drops to 1 on the first turn and ends the seal on the second.
    if (isSealing && --sealTime <= 0) Unsealing();
    SufferPoison();
    CountCooldowns();
}

void HeroCard::ApplyWeakening() {
    // Cleared even when there is no weapon, so that an old weakening does not hit the next one.
    const int lost = std::exchange(weakPower, 0);
    if (lost == 0 || attackPower == 0) return;

    if (lost >= attackPower) {
        ArmsBroken();
        StartSequence(WeakAnim(0, 0));
    } else {
        // Started before SetArms because it needs the old power. For 5 weakened by 2 it shows 5,
        // 4, 3, and its check after each tick expects attackPower to be 3 already.
        StartSequence(WeakAnim(attackPower, lost));
        SetArms(property, attackWay, attackPower - lost);
    }
}

Sequence HeroCard::WeakAnim(int startNum, int weakNum) {
    sword->Hide();
    atkDown->Show();
    for (int lost = 0; lost <= weakNum; ++lost) {
        apText->SetNumber(startNum - lost);
        co_await Seconds(kCountdownTick);
        // A long countdown outlasts the turn, and must not write over the next weapon's power.
        if (attackPower != startNum - weakNum) break;
    }
    co_await Seconds(kCountdownRest);
    atkDown->Hide();
    sword->Show();
}

// Poison never takes the last hit point.
void HeroCard::SufferPoison() {
    if (!isPoisoning || hp <= 1) return;
    --hp;
    HPLogManager::instance->Log_LostHP(Object(), 1);
    StartSequence(HPTextAnim());
    // A weapon of power 1, or no weapon, is left alone.
    if (attackPower > 1 && poisonAddPower != 0) SetArms(property, attackWay, attackPower + poisonAddPower);
    UpdateText();
}

// The counters run upwards from 0 and are full at their set value: with 10 set, a spent skill
// needs ten turns. When both are full the text is not redrawn.
void HeroCard::CountCooldowns() {
    if (skillCD >= skillCD_Set && secondSkillCD >= skill2CD_Set) return;
    if (skillCD < skillCD_Set) ++skillCD;
    if (secondSkillCD < skill2CD_Set) ++secondSkillCD;
    SetSkillText();
}

int HeroCard::CooldownAt(int level) {
    return kCooldownAtLevelZero - level;
}

// Plays the animation only. The heroes' overrides call this first, then apply their effect and
// call SpendSkill.
void HeroCard::Skill() {
    if (!GameManager::instance->ismoving) StartSequence(SkillAnim());
}

void HeroCard::SecondSkill() {
    // The qualified name avoids the virtual call, which would set off the derived hero's first
    // skill as well.
    HeroCard::Skill();
}

Sequence HeroCard::SkillAnim() {
    GameManager::instance->ismoving.Hold(InputLock::Skill);
    Tween::Scale(*role, kPulseScale, kPulseSeconds);
    Figure().material = outLineMaterial;
    co_await Seconds(kPulseSeconds);

    SwingWeapon();
    Tween::Scale(*role, Vec3(1), kPulseSeconds);
    Figure().material = oldMaterial;
    // Input is freed after the first 0.3 seconds, while the figure is still shrinking back.
    GameManager::instance->ismoving.Release(InputLock::Skill);
}

// Takes the counter by reference to serve skillCD and secondSkillCD alike. CountCooldowns fills it
// again from 0.
void HeroCard::SpendSkill(int& counter, const std::string& name) {
    counter = 0;
    SetSkillText();
    GameManager::instance->LogMessage(kSkillUsed.Format(name));
}
