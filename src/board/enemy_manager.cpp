/*
 * Draws a random enemy template from the pool of a stage. The pool's templates are ordered, and a
 * reach computed from stage and floor limits the draw to the leading ones.
 */
#include "board/enemy_manager.h"

#include <limits>

#include "board/game_manager.h"
#include "engine/ports/random.h"

namespace {

constexpr int kNever = std::numeric_limits<int>::max();
constexpr int kBossStageReach = 3;

// The floors from which a stage's second and third enemy appear.
struct StageBand {
    int lastStage;
    int secondFrom;
    int thirdFrom;
};

// Sorted by last stage, because the first band that fits is taken.
constexpr StageBand kStageBands[] = {
    {1, kNever, kNever}, {3, 1, kNever}, {11, 3, kNever}, {19, 1, 4}, {27, 3, 6}, {35, 4, 8}, {39, 5, 10},
};

struct EndlessBand {
    int lastFloor;
    int reach;
};

// Beyond the last band only the first enemy is left.
constexpr EndlessBand kEndlessBands[] = {{10, 10}, {30, 17}, {50, 22}, {60, 24}, {80, 32}, {100, 42}};

// Floor 10 reaches 10 templates, floor 11 reaches 17 and floor 101 just one.
int EndlessReach(int floor) {
    for (const EndlessBand& band : kEndlessBands) {
        if (floor <= band.lastFloor) return band.reach;
    }
    return 1;
}

int StageReach(int level, int floor) {
    if (level % GameManager::kStagesPerBoss == 0) return kBossStageReach;
    for (const StageBand& band : kStageBands) {
        // Each comparison adds 0 or 1: stage 17 reaches 2 on floor 3 and 3 on floor 4.
        if (level <= band.lastStage) return 1 + (floor >= band.secondFrom) + (floor >= band.thirdFrom);
    }
    return 1;
}

}  // namespace

int EnemyPool::Reach(int floor) const {
    // Tested first, as level 0 would otherwise count as a boss stage.
    if (level == GameManager::kTutorialLevel) return static_cast<int>(enemyGroup.size());
    return level == GameManager::kEndlessLevel ? EndlessReach(floor) : StageReach(level, floor);
}

Template EnemyPool::InsEnemy(int floor) const {
    // `at` throws if the pool holds fewer templates than its reach.
    return enemyGroup.at(Random::Int(0, Reach(floor) - 1));
}

Template EnemyManager::InsEnemy(int level, int floor) const {
    const auto pool = pools.find(level);
    return pool == pools.end() ? Template{} : pool->second->InsEnemy(floor);
}
