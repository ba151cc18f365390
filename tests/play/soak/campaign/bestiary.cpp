/*
 * Translates a live enemy card into the plain habits that a BoardView stores. HabitsOf first looks
 * up the kind by the card's id, then adds the one flag that depends on the current stage, while
 * FuseOf reads the dragon's countdown separately. Nothing is cached, so a changed attack, level or
 * evolution shows up the next time the board is looked at. The stage comes from
 * GameManager::instance, which must therefore exist.
 */
#include "play/soak/campaign/bestiary.h"

#include "board/game_manager.h"
#include "content/creatures/enemy_id.h"
#include "creatures/bosses/boss_lv10.h"
#include "creatures/bosses/boss_lv8.h"
#include "creatures/enemies/evolution_enemy.h"

namespace campaign {
namespace {

using namespace EnemyId;
using enum Reach;

// The cast to a reference throws std::bad_cast if the id and the class of a card disagree, so a
// wrong entry in the switch can't pass unnoticed.
template <class Evolving>
bool HasEvolved(const EnemyCards& enemy) {
    return dynamic_cast<const Evolving&>(enemy).haveEvoluted;
}

// Fields that an entry leaves out keep the defaults of Habits: no reach, no attack and no special
// trait. A new kind without an entry falls to the default case and counts as an ordinary attacker
// beside the hero.
Habits HabitsOfKind(const EnemyCards& enemy) {
    constexpr std::int8_t kEvolvedSlimeAttack = 4;
    const auto attack = static_cast<std::int8_t>(enemy.ap);
    const auto level = static_cast<std::int8_t>(enemy.enemyLevel);
    switch (enemy.id) {
        case RegeneratingSlime:
        case BakaFlowerBud:
        case LuminousSpider:
        case HealingSlime:
        case EvolvedHealingSlime:
        case SkeletonKing:
            // The amount healed each turn is the enemy's level, so a level 3 card heals 3. With no
            // reach given, these kinds count as harmless themselves.
            return {.heals = level};
        case LittleGhost:
        case Ghost:
        case RobeGhost:
            // The level goes into the weakening, and attack stays 0, so these kinds cost the hero
            // no hit points by a blow.
            return {.reach = BesideAfterWarning, .weakens = level};
        case EvolvedArcherSlime:
        case ArcherSkeleton:
        case MageSkeleton:
        case ArmoredArcher:
            return {.reach = InLine, .attack = attack};
        case VenomousHornet:
        case PoisonousLizard:
        case PoisonousTurtleLizard:
            return {.reach = BesideAfterWarning, .poisons = true};
        case EvolvedBombSlime:
        case BombSpider:
        case BombSkeleton:
            return {.leavesBomb = true};
        case SlimeSpider:
        case SlimeSkeleton:
        case ArmoredSlimeKnight:
            return {.reach = BesideAfterWarning, .attack = attack, .leavesGrave = true};
        case VariantSlime:
            // One id covers both forms. Before evolving it has no reach and only the mark that it
            // will evolve; afterwards it hits with a fixed 4 instead of the card's own attack.
            if (HasEvolved<EvolutionEnemy>(enemy))
                return {.reach = BesideAfterWarning, .attack = kEvolvedSlimeAttack};
            return {.evolvesAlone = true};
        case SpikedTurtle:
            return {.thorns = 2};
        case Gargoyle:
            return {.reach = Beside, .attack = attack};
        case BlackBear:
            return {.reach = BesideAfterWarning, .attack = attack, .shrugsOffStatuses = true};
        case SlimeKing:
            return {.reach = BesideAfterWarning, .attack = attack, .heals = 1};
        case PoisonousSpider:
            return {.reach = BesideAfterWarning, .attack = attack, .weakens = level, .poisons = true};
        case BlueSkeleton:
            return {.reach = Beside, .attack = attack, .shrugsOffStatuses = true};
        case GrimReaper:  // dodging every other blow comes to the same
            return {.reach = BesideAfterWarning, .attack = attack, .halvesBlows = true};
        case HeavilyArmoredKnight:
            return {.thorns = 3, .halvesBlows = true};
        case MutantKing:
            return {.reach = BesideAfterWarning,
                    .attack = attack,
                    .heals = 1,
                    .evolvesAlone = !HasEvolved<BossLv8>(enemy)};
        case DemonKing:
            return {.reach = Anywhere, .attack = attack, .heals = 2};
        default:
            return {.reach = BesideAfterWarning, .attack = attack};
    }
}

// The castle's guards are the earlier bosses, much weakened.
bool IsBossOfStage(const EnemyCards& enemy) {
    constexpr int kLastStageBeforeCastle = 32;
    // Up to stage 32 any boss card counts. From 33 on the id must also lie above MutantKing, so a
    // MutantKing on stage 33 is a mere guard.
    return enemy.IsBoss() &&
           (GameManager::instance->level <= kLastStageBeforeCastle || enemy.id > MutantKing);
}

}  // namespace

Habits HabitsOf(const EnemyCards& enemy) {
    Habits habits = HabitsOfKind(enemy);
    habits.guardsStairs = IsBossOfStage(enemy);
    return habits;
}

std::int8_t FuseOf(const EnemyCards& enemy) {
    // A pointer cast yields null for other enemies, which gives the 0, where HasEvolved would
    // throw.
    const auto* dragon = dynamic_cast<const BossLv10*>(&enemy);
    return static_cast<std::int8_t>(dragon ? dragon->skillTime : 0);
}

}  // namespace campaign
