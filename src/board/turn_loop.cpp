// Swipes and skills on their way in, and the world's turn that answers the player.
#include "board/cards/boom_card.h"
#include "board/cards/flamethrower_cards.h"
#include "board/cards/stabs_cards.h"
#include "board/game_manager.h"
#include "board/music_manager.h"
#include "creatures/enemies/enemy_cards.h"
#include "creatures/hero/hero_card.h"
#include "engine/input/input.h"

namespace {

constexpr float kReleaseSeconds = 0.28f;
constexpr float kFlashSeconds = 0.2f;

// Newest first. The registry is copied, so that no card acts twice however many leave meanwhile.
template <class Kind>
void LetEachAct(const Registry<Kind> cards) {
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        if (*card && !(*card)->Object().IsDoomed()) (*card)->UpdateTextAfter();
    }
}

Sequence Flash(Ref<SceneObject> flash) {
    flash->Show();
    co_await Seconds(kFlashSeconds);
    flash->Hide();
}

}  // namespace

void GameManager::UpdateAfter() {
    // Of turns that overlap, only the last opens the board.
    ismoving.Hold(InputLock::Turn);
    release.Stop();
    release = StartSequence(Moving());

    LetEachAct(boomCards);
    LetEachAct(stabsCards);
    LetEachAct(flamethrowerCards);
    LetEachAct(enemyCards);
    HeroCard::instance->UpdateTextAfter();
}

// A death holds the board by itself, so that a revival finds the turn over.
Sequence GameManager::Moving() {
    co_await Seconds(kReleaseSeconds);
    ismoving.Release(InputLock::Turn);
    if (!isStopUpdateAfter) SignFollowingEnemy();
}

void GameManager::SignFollowingEnemy() {
    if (HeroCard::instance) HeroCard::instance->SignFollowEnemy();
}

void GameManager::Swipe(Direction direction) {
    if (AdmobManager::Instance()->IsAdPlaying() || ismoving || isInTutorial || !HeroCard::instance) return;
    HeroCard::instance->ClickCard(direction);
    isSliding = false;
}

// A swipe that was refused or led nowhere must not swallow the next tap.
void GameManager::LateUpdate() {
    const std::optional<Touch> touch = Input::FirstTouch();
    if (!touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled)
        isSliding = false;
}

void GameManager::UseSkill() {
    const Ref<HeroCard> caster = HeroCard::instance;
    if (caster && caster->skillCD == caster->skillCD_Set) Cast(&HeroCard::Skill);
}

void GameManager::UseSecondSkill() {
    const Ref<HeroCard> caster = HeroCard::instance;
    if (caster && caster->secondSkillCD == caster->skill2CD_Set) Cast(&HeroCard::SecondSkill);
}

void GameManager::Cast(void (HeroCard::*skill)()) {
    HeroCard& caster = *HeroCard::instance;
    if (ismoving || caster.isSealing) return;
    MusicManager::PlayEffectSound(MusicManager::a_Skill);
    (caster.*skill)();
    SignFollowingEnemy();
}

void GameManager::Skill1Ready() {
    StartSequence(Flash(skillToWhite));
}

void GameManager::Skill2Ready() {
    StartSequence(Flash(secondSkillToWhite));
}
