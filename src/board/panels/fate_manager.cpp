/*
 * Draws a fate, plays the card's opening, shows the fate's name when that has run, and applies it
 * at a press. ChooseFate serves both ends: it draws while confirmed is false and otherwise hands
 * over to Confirm. In between, Update watches the animation and the pointer.
 */
#include "board/panels/fate_manager.h"

#include "board/cards/fate_cards.h"
#include "board/game_manager.h"
#include "board/music_manager.h"
#include "board/panels/fates.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/ports/random.h"
#include "engine/ui/text.h"

namespace {

struct Fate {
    Tr name;
    void (*apply)();
};

// fateNum counts from 1, so fate n is row n - 1. The rows and kFateCount must change together.
constexpr std::array<Fate, FateManager::kFateCount> kFates{{
    {{"英雄生命值恢复", "英雄生命值恢復", "Hero health restored"}, Fate_Cure},
    {{"当前武器伤害增加", "當前武器傷害增加", "Current weapon damage increased"}, Fate_PowerUp},
    {{"获得金币", "獲得金幣", "Get coins"}, Fate_Money},
    {{"对场上随机一个敌人造成伤害", "對場上隨機一個敵人造成傷害",
      "Deal damage to a random enemy on the field"},
     Fate_Attack},
    {{"对场上所有敌人造成伤害", "對場上所有敵人造成傷害", "Deal damage to all enemies on the field"},
     Fate_AttackAll},
    {{"场上所有武器卡增加伤害", "場上所有武器卡增加傷害", "Increase damage to all weapon cards on the field"},
     Fate_AllArmsPowerUp},
    {kPoisonToBloodText, Fate_PoisonToBlood},
    {{"英雄受到伤害", "英雄受到傷害", "Hero takes damage"}, Fate_BeHit},
    {{"场上所有敌人恢复生命值", "場上所有敵人恢復生命值", "All enemies on the field restore their health"},
     Fate_EnemyHpUp},
    {kBloodToPoisonText, Fate_BloodToPoison},
}};

}  // namespace

void FateManager::ChooseFate() {
    // Tested before choosingFate, which is still true while a drawn fate waits and would block its
    // confirmation.
    if (confirmed) {
        Confirm();
        return;
    }
    GameManager& game = *GameManager::instance;
    if (game.choosingFate) return;
    // Lets Update show the name of the new fate.
    stopUpdate = false;
    fateNum = Random::Int(1, kFateCount);
    game.choosingFate = true;
    anim->SetTrigger("FateOpen");
    confirmed = true;
}

void FateManager::Confirm() {
    GameManager& game = *GameManager::instance;
    // The fate acts before the panel is told to finish, because Fate_Money starts its coins at the
    // panel's position.
    kFates.at(fateNum - 1).apply();
    confirmed = false;
    game.choosingFate = false;
    game.fateNow->FateOver();
}

Sequence FateManager::FateAnim() {
    co_await Seconds(1);
    ChooseFate();
}

// The press is read first, so that none confirms a fate which the player has not seen.
void FateManager::Update() {
    if (isOver && Input::PointerDown()) ChooseFate();
    if (!stopUpdate && anim->IsInState("FateCard") && anim->NormalizedTime() > 1) ShowResult();
}

void FateManager::ShowResult() {
    MusicManager::PlayEffectSound(MusicManager::a_Fate);
    fateLog = kFates.at(fateNum - 1).name.Text();
    logText->SetText(fateLog);
    logText->Object().Show();
    // stopUpdate keeps the name and its sound from being repeated at the next Update.
    stopUpdate = isOver = true;
}
