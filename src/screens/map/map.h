// The tall picture of the island, and the manager of the stage buttons on it.
#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

// Keeps the picture inside its scroll range.
class Map : public Component {
public:
    // Heights in the world.
    static constexpr float kLowest = -44;
    static constexpr float kHighest = 1;

    void MoveTo(Vec3 targetPos);

private:
    void LateUpdate() override;
};

class LevelManager : public Component {
public:
    static inline Ref<LevelManager> instance;

    std::vector<Ref<SceneObject>> levelButton;  // stage 1 first

protected:
    void Start() override;
};
