// Notices objects that pile up from run to run.
#pragma once

#include <map>
#include <string>

#include "engine/scene/ref.h"

class SceneObject;

class Leftovers {
public:
    // Whenever a run begins or ends. The path of objects that were made at different times and have all
    // outlived a whole run or a whole visit to the home screen, or nothing. What is built once and kept
    // is no pile.
    std::string Census(const SceneObject& root, int step);

private:
    struct Sighting {
        Ref<const SceneObject> object;
        int census = 0;
        int step = 0;
    };

    void Sight(const SceneObject& object, int step);

    std::map<const SceneObject*, Sighting> firstSeen;
    int censuses = 0;
};
