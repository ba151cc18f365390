// The hero's wounds, healing, death and revival, and its statuses.
#include <algorithm>

#include "board/effects/effect_manager.h"
#include "board/effects/hp_log_manager.h"
#include "board/effects/out_effect_manager.h"
#include "board/game_manager.h"
#include "board/music_manager.h"
#include "creatures/hero/hero_card.h"
#include "creatures/status_tints.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "progression/relics/relics.h"
#include "screens/ui_manager.h"

namespace {

constexpr float kFlashSeconds = 0.2f;
constexpr int kSealTurns = 2;

int PercentOf(int amount, int percent) {
    // The fraction is cut off: 25 percent of 10 gives 2.
    return static_cast<int>(static_cast<float>(percent) / 100 * static_cast<float>(amount));
}

}  // namespace

void HeroCard::BeHit_Attack(int power) {
    BeHitAnimStart();
    MusicManager::PlayEffectSound(MusicManager::a_HeroBeHit);
    LoseHp(power);
}

void HeroCard::BeHit_Boom(int power) {
    BeHitAnimStart();
    // With an ignoreBoom of 25, a blast of 10 costs 8. The floor of 0 keeps a bonus above 100
    // percent from turning a blast into healing.
    LoseHp(std::max(0, power - PercentOf(power, ignoreBoom)));
}

void HeroCard::LoseHp(int power) {
    // Hit points stop at 0, but the number shown is the full power: a blow of 5 against 3 hit
    // points shows 5.
    hp = std::max(0, hp - power);
    UpdateText();
    HPLogManager::instance->Log_LostHP(Object(), power);
    StartSequence(HPTextAnim());
    if (hp > 0) return;

    // Relive clears the flag, so one revival undoes a single death.
    if (revival) {
        Relive();
    } else {
        GameManager::instance->GameOver();
    }
}

void HeroCard::BeHitAnimStart() {
    StartSequence(BeHitAnim());
}

Sequence HeroCard::BeHitAnim() {
    Figure().material = hitMaterial;
    co_await Seconds(kFlashSeconds);
    // Returns to the fixed oldMaterial, not to what was found at the start, so overlapping flashes
    // cannot leave the figure stuck in the hit material.
    Figure().material = oldMaterial;
}

void HeroCard::AddHp(int power) {
    if (power == 0 || !CanBeHealed()) return;
    const int before = hp;
    Heal(power);
    // Shows the real gain: at 18 of 20, a healing of 5 shows 2.
    HPLogManager::instance->Log_AddHP(Object(), hp - before);
}

void HeroCard::AddHpWithoutLog(int power) {
    if (CanBeHealed()) HealQuietly(power);
}

void HeroCard::HealQuietly(int power) {
    Heal(power);
    Log::Debug(fmt::format("加血{}", power));
}

void HeroCard::Heal(int power) {
    hp = std::min(hp + power, maxHp);
    effect->CureEffect_Play();
    MusicManager::PlayEffectSound(MusicManager::a_AddHP);
    StartSequence(HPTextAnim());
    UpdateText();
}

void HeroCard::Relive() {
    GameManager& game = *GameManager::instance;
    // Goes past CanBeHealed, which refuses a hero with 0 hit points. Without haveRelive_AD the
    // relic's amount is a percentage: 50 with a maxHp of 30 restores 15.
    HealQuietly(game.haveRelive_AD ? maxHp : PercentOf(maxHp, Relics::Numbered(R_Revival).Amount()));
    Instantiate(OutEffectManager::instance->reliveEffect, Position(), &Object());
    UIManager::instance->reliveSign->Show();
    game.isStopUpdateAfter = false;
    revival = false;
}

void HeroCard::SetPoison() {
    if (ignorePosion) return;
    isPoisoning = true;
    MusicManager::PlayEffectSound(MusicManager::a_Poison);
    effect->PoisonEffect_Play();
    Figure().color = kPoisonTint;
    Log::Debug("主角中毒");
}

void HeroCard::Detoxification() {
    isPoisoning = false;
    effect->PoisonEffect_Stop();
    Figure().color = kWhite;
    Log::Debug("解毒");
}

void HeroCard::IsSealed() {
    isSealing = true;
    // Set, not added up: sealing again only restarts the count at two turns, which is how a
    // SealEnemy keeps the seal up.
    sealTime = kSealTurns;
    GameManager::instance->sealSign->Show();
}

void HeroCard::Unsealing() {
    isSealing = false;
    sealTime = 0;
    GameManager::instance->sealSign->Hide();
}
