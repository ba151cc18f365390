/*
 * Makes a bottle explode: the neighbours are hit at once, while the bottle itself turns into a
 * blank card a moment later.
 */
#include "board/cards/bottle_card.h"

#include "board/effects/out_effect_manager.h"
#include "creatures/hero/hero_card.h"
#include "engine/base/log.h"

namespace {

constexpr int kBlastBase = 2;  // the hero's skill level comes on top
constexpr float kBurstSeconds = 0.1f;

}  // namespace

void BottleCard::Test() {
    Log::Debug("success");
}

void BottleCard::Boom() {
    if (!BeginLeaving()) return;
    const OutEffectManager& effects = *OutEffectManager::instance;
    Instantiate(effects.boomEffect, Position());
    for (Cards* neighbour : Neighbours()) {
        Instantiate(effects.boomHitEffect, neighbour->Position());
        // Other bottles show the hit effect but take no hit, so explosions do not chain from
        // bottle to bottle.
        if (neighbour->HasTag(bloodTag) || neighbour->HasTag(poisonTag)) continue;
        // At skill level 3 the blast has power 3 + 2 = 5.
        neighbour->BeHit_Boom(HeroCard::instance->skillLevel + kBlastBase);
    }
    isBroken = true;
    StartSequence(BoomAnim());
}

Sequence BottleCard::BoomAnim() {
    co_await Seconds(kBurstSeconds);
    ToBlank();
    RemoveCard();
}
