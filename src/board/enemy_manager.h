// Chooses the enemy that the generator places. Every stage has a pool, of which deeper floors reach more.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

// One for each stage, on an object named after it: Level0 to Level40, and Level99.
class EnemyPool : public Component {
public:
    EnemyPool(int level, std::vector<Template> enemies) : enemyGroup(std::move(enemies)), level(level) {}

    Template InsEnemy(int floor) const;
    // How many of the leading templates may be drawn on that floor.
    int Reach(int floor) const;

    std::vector<Template> enemyGroup;

private:
    int level;
};

class EnemyManager : public Component {
public:
    static inline Ref<EnemyManager> instance;

    // An empty template for a stage without a pool.
    Template InsEnemy(int level, int floor) const;

    std::map<int, Ref<EnemyPool>> pools;  // by stage

protected:
    void Awake() override { instance = this; }
};
