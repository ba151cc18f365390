/*
 * A step by the hero and the hits declared in the header all meet in BeAttack, which counts hp
 * down and lets the rock crumble at zero. Only the hero's step also runs UpdateAfter, because the
 * other hits arrive while something else is acting.
 */
#include "board/cards/rock_cards.h"

#include "board/effects/effect_manager.h"
#include "board/game_manager.h"
#include "board/label_pulse.h"
#include "board/music_manager.h"
#include "engine/ports/random.h"
#include "engine/ui/text.h"
#include "framework/language/tr.h"

namespace {

constexpr PulseTiming kQuickPulse{.scaling = 0.1f, .swollen = 0.1f};

// Crumble casts a draw from 0 to 2 to this type, so a new entry also needs a wider draw and a case
// there.
enum class Remains { Weapon, Nothing, Coins };

}  // namespace

void RockCards::Start() {
    GetCardMessage();
    hp = kHits;
    UpdateText();
}

void RockCards::CardEvent() {
    Cards::CardEvent();
    MusicManager::PlayEffectSound(MusicManager::a_Stone);
    BeAttack();
    GameManager::instance->UpdateAfter();
}

void RockCards::RemoveCard() {
    RemoveFrom(GameManager::instance->rockCards);
}

void RockCards::BeAttack() {
    // A rock on its way out ignores further hits, which keeps hp from passing the exact test for
    // zero below.
    if (isBroken || IsLeaving()) return;
    effect->HitWithoutArmsEffect_Play();
    --hp;
    UpdateText();
    StartSequence(HPTextAnim());
    if (hp == 0) Crumble();
}

void RockCards::Crumble() {
    if (!BeginLeaving()) return;
    GameManager& game = *GameManager::instance;
    switch (static_cast<Remains>(Random::Int(0, 2))) {
        case Remains::Weapon:
            game.InsArmsCards(Position(), game.otherPrefabs);
            break;
        case Remains::Nothing:
            ToBlank();
            break;
        case Remains::Coins:
            ToCoin();
            break;
    }
    RemoveCard();
}

void RockCards::UpdateText() {
    hpText->SetText(Format("+{0}", hp));
}

Sequence RockCards::HPTextAnim() {
    return LabelPulse(hpTextObj, kQuickPulse);
}
