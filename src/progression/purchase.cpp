/*
 * Takes coins through the GameManager and raises a level only once they are paid. Saving the new
 * level is left to the caller.
 */
#include "progression/purchase.h"

#include "board/game_manager.h"
#include "board/music_manager.h"
#include "engine/motion/particles.h"
#include "engine/scene/scene_object.h"

bool PayCoins(int price) {
    if (GameManager::instance->PayInGame(price)) return true;
    GameManager::instance->NotEnoughMoneyText();
    return false;
}

bool BuyLevel(GuardedInt& level, int price, SceneObject& effect) {
    // On refusal the level stays as it was, with no sound or effect.
    if (!PayCoins(price)) return false;
    MusicManager::PlayEffectSound(MusicManager::a_SkillLevelUp);
    ++level;
    effect.Get<ParticleSystem>().Play();
    return true;
}
