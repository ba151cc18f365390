// The start of the hero's run, and its labels.
#include "creatures/hero/hero_card.h"

#include <fmt/core.h>

#include "board/effects/out_effect_manager.h"
#include "board/game_manager.h"
#include "board/label_pulse.h"
#include "creatures/hero/hero_manager.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/basic_manager.h"
#include "progression/relics/relics_manager.h"

namespace {

constexpr int kHpPerMasteryLevel = 2;

// True when the skill has just become ready.
bool ShowCooldown(Text& label, Image& bar, int counter, int target) {
    // The bar itself remembers the last state, so it must be read before it is refilled below.
    const bool wasWaiting = bar.fillAmount != 0;
    label.SetText(fmt::format("{}/{}", counter, target));
    // A counter of 3 with a target of 10 leaves 0.7 of the bar; reaching the target leaves exactly
    // 0. The target must not be zero.
    bar.fillAmount = 1 - static_cast<float>(counter) / static_cast<float>(target);
    return wasWaiting && bar.fillAmount == 0;
}

void Sparkle(const SceneObject& button) {
    Instantiate(OutEffectManager::instance->skillReadyEffect, button.Position());
}

}  // namespace

void HeroCard::InitRelics() {
    RelicsManager::instance->Init();
}

int HeroCard::StartHp(const HeroManager& progress) const {
    // With 20 from the progress, an hpLevel of 3 and a maxHpUp of 5, the hero starts with 20 + 6 +
    // 5 = 31.
    return progress.hp + kHpPerMasteryLevel * BasicManager::instance->hpLevel + maxHpUp;
}

void HeroCard::BeginRun(const HeroManager& progress, int fullHp, int firstCooldown) {
    skillLevel = progress.skill1Level;
    skill2Level = progress.skill2Level;
    skill3Level = progress.skill3Level;
    hp = maxHp = fullHp;
    // Both targets must be set before SetSkillText, which divides by them.
    skillCD_Set = firstCooldown;
    skill2CD_Set = CooldownAt(skill2Level);
    SetSkillText();
    UpdateText();
}

void HeroCard::UpdateText() {
    hpText->SetText(fmt::format("{}/{}", hp, maxHp));
    apText->SetNumber(attackPower);
}

void HeroCard::SetSkillText() {
    GameManager& game = *GameManager::instance;
    // The signal and the sparkle come only on the refresh that empties the bar; further refreshes
    // of a ready skill find it empty already and stay quiet.
    if (ShowCooldown(*game.skillCDText, *game.skillCDProgressBar, skillCD, skillCD_Set)) {
        game.Skill1Ready();
        Sparkle(*game.skillToWhite);
    }
    if (ShowCooldown(*game.secondSkillCDText, *game.secondSkillCDProgressBar, secondSkillCD, skill2CD_Set)) {
        game.Skill2Ready();
        Sparkle(*game.secondSkillToWhite);
    }
}

Sequence HeroCard::HPTextAnim() {
    return LabelPulse(hpTextObj);
}

Sequence HeroCard::APTextAnim() {
    return LabelPulse(apTextObj);
}

Image& HeroCard::Figure() const {
    // Both the hit flash and the poison tint are applied to this image.
    return role->Get<Image>();
}

void HeroCard::GetKey() {
    GameManager::instance->isGetKey = true;
}

void HeroCard::SaveMessage() {
    Log::Debug("SaveMessage");
}

void HeroCard::LoadMessage() {
    Log::Debug("LoadMessage");
}
