// Takes objects and components through their lives and makes every callback. For the engine only.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

class Lifecycle {
public:
    static Lifecycle& Current();

    // Runs the recipe on a new child, which stays dormant until Release.
    static SceneObject& Build(const Template& recipe, SceneObject& parent);
    void Release(SceneObject& object);

    // Brings the object and all below it in line with their active flags.
    void Refresh(SceneObject& object);
    void Refresh(Component& component);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunQuits(SceneObject& root);

    void Doom(SceneObject& object);
    void DoomAfter(SceneObject& object, float seconds);
    // Ends the object now. Its memory stays until FreeDestroyed, since its code may be running.
    void Destroy(SceneObject& object);
    void DestroyDoomed();
    void FreeDestroyed();

private:
    struct Deadline {
        Ref<SceneObject> object;
        double time;
    };

    static void MarkShown(SceneObject& object, std::vector<Component*>& affected);
    static void Expire(SceneObject& object);
    void List(Component& component);

    std::vector<Ref<Component>> starting;
    std::vector<Component*> updating;
    std::vector<Ref<SceneObject>> doomed;
    std::vector<Deadline> deadlines;
    std::vector<std::unique_ptr<SceneObject>> destroyed;
};
