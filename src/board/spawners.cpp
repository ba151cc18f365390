// Makes a card of a given kind and enters it in that kind's registry.
#include "board/arms_manager.h"
#include "board/cards/board_cards.h"
#include "board/effects/out_effect_manager.h"
#include "board/enemy_manager.h"
#include "board/game_manager.h"
#include "board/music_manager.h"
#include "creatures/enemies/enemy_cards.h"

namespace {

// From these stages on, hazards reach two ways.
constexpr int kFirstStageOfDoubleSpikes = 13;
// Flames turn double one stage before spikes: at stage 12 flamethrowers already reach two ways
// while spikes still reach one.
constexpr int kFirstStageOfDoubleFlames = 12;

// The object that `recipe` builds must carry a component of type Kind, since that component is
// what gets registered and returned. The card is in its registry before the caller sees it, so
// callers must not add it again.
template <class Kind>
Kind& Spawn(const Template& recipe, Vec2 position, const Ref<SceneObject>& parent, Registry<Kind>& registry) {
    Kind& card = Instantiate(recipe, Vec3(position, 0), parent.Get()).Get<Kind>();
    // Appending keeps the registry oldest first; the turn loop walks it from the back, so the
    // latest card acts first.
    registry.emplace_back(card);
    return card;
}

}  // namespace

// Works from a template the caller has already chosen and adds neither sound nor appearance
// effect, unlike InsEnemyCards. The enemy still joins enemyCards and so acts in the same part of
// the turn.
EnemyCards& GameManager::SpawnEnemy(const Template& enemy, Vec2 insPos) {
    return Spawn(enemy, insPos, otherPrefabs, enemyCards);
}

EnemyCards& GameManager::InsEnemyCards(Vec2 insPos, const Ref<SceneObject>& parent) {
    MusicManager::PlayEffectSound(MusicManager::a_Appear);
    Instantiate(OutEffectManager::instance->appearEffect, Vec3(insPos, 0));
    return Spawn(EnemyManager::instance->InsEnemy(level, floor), insPos, parent, enemyCards);
}

StabsCards& GameManager::InsStabsCards(Vec2 insPos, const Ref<SceneObject>& parent) {
    if (level < kFirstStageOfDoubleSpikes) return Spawn(stabsCard, insPos, parent, stabsCards);
    // A draw of 1 gives the line shape, any other result the corner shape. Stage 12 has returned
    // above without drawing, so only stages from 13 on use up a random number here.
    return Spawn(Draw(0, 1) == 1 ? stabsHandVCard : stabsTwoCard, insPos, parent, stabsCards);
}

FlamethrowerCards& GameManager::InsFlamethrowerCards(Vec2 insPos, const Ref<SceneObject>& parent) {
    if (level < kFirstStageOfDoubleFlames) return Spawn(flamethrowerCard, insPos, parent, flamethrowerCards);
    return Spawn(Draw(0, 1) == 1 ? flamethrowerHandVCard : flamethrowerTwoCard, insPos, parent,
                 flamethrowerCards);
}

ArmsCards& GameManager::InsArmsCards(Vec2 insPos, const Ref<SceneObject>& parent) {
    return Spawn(ArmsManager::instance->InsArms(level), insPos, parent, armsCards);
}

BloodCards& GameManager::InsBloodCards(Vec2 insPos, const Ref<SceneObject>& parent) {
    return Spawn(bloodCard, insPos, parent, bloodCards);
}

PoisonCards& GameManager::InsPoisonCards(Vec2 insPos, const Ref<SceneObject>& parent) {
    return Spawn(poisonCard, insPos, parent, poisonCards);
}

RockCards& GameManager::InsRockCards(Vec2 insPos, const Ref<SceneObject>& parent) {
    return Spawn(rockCard, insPos, parent, rockCards);
}

BoomCard& GameManager::InsBoomCards(Vec2 insPos, const Ref<SceneObject>& parent) {
    return Spawn(boomCard, insPos, parent, boomCards);
}

FateCards& GameManager::InsFateCards(Vec2 insPos, const Ref<SceneObject>& parent) {
    return Spawn(fateCard, insPos, parent, fateCards);
}

BusinessCards& GameManager::InsBusinessCards(Vec2 insPos, const Ref<SceneObject>& parent) {
    return Spawn(businessCard, insPos, parent, businessCards);
}

RollCards& GameManager::InsRollCards(Vec2 insPos, const Ref<SceneObject>& parent) {
    return Spawn(rollCard, insPos, parent, rollCards);
}

BoxCards& GameManager::InsBoxCards(Vec2 insPos, const Ref<SceneObject>& parent) {
    return Spawn(boxCard, insPos, parent, boxCards);
}

CasinoCards& GameManager::InsCasinoCards(Vec2 insPos, const Ref<SceneObject>& parent) {
    return Spawn(casinoCard, insPos, parent, casinoCards);
}

CaveCards& GameManager::InsCaveCards(Vec2 insPos, const Ref<SceneObject>& parent) {
    return Spawn(caveCard, insPos, parent, caveCards);
}

BlankCards& GameManager::InsBlankCards(Vec2 insPos, const Ref<SceneObject>& parent) {
    return Spawn(blankCard, insPos, parent, blankCards);
}

CoinCards& GameManager::InsCoinCards(Vec2 insPos, const Ref<SceneObject>& parent) {
    // Both kinds land in coinCards, so code that walks that registry meets gems and coins alike.
    return Spawn(IsEndless() ? coinLevel99 : coinCard, insPos, parent, coinCards);
}

StairsCards& GameManager::InsStairCards(Vec2 insPos, const Ref<SceneObject>& parent) {
    // With a goal of 3, floor 2 gives the plain stairs and floor 3 the goddess stairs. Both carry
    // StairsCards, so one registry holds them.
    return Spawn(floor == goal ? stairCard_Goddess : stairCard, insPos, parent, stairsCards);
}

void GameManager::CardsClear() {
    // The registries hold different card types, so the lambda is generic. It empties the lists but
    // makes no call to destroy the cards.
    ForEachRegistry([](auto& registry) { registry.clear(); });
}
