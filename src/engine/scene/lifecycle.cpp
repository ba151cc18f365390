/*
 * Turns changes of activity into callbacks, and drives starts, updates and destruction. Refresh
 * compares what a component should be with its recorded flags, so repeating it does nothing more.
 * A component that begins running for the first time waits in `starting` until RunStarts moves it
 * to `updating`, which both update passes read. Destruction goes in stages: Doom queues an object,
 * Destroy makes its last callbacks and expires its Refs, and FreeDestroyed releases the memory.
 */
#include "engine/scene/lifecycle.h"

#include "engine/base/log.h"
#include "engine/motion/sequencer.h"
#include "engine/scene/time.h"
#include "engine/scene/world_local.h"

Lifecycle& Lifecycle::Current() {
    return WorldLocal<Lifecycle>();
}

SceneObject& Lifecycle::Build(const Template& recipe, SceneObject& parent) {
    SceneObject& object = parent.AddChild(recipe.name);
    object.building = true;
    object.shown = false;
    try {
        recipe.build(object);
    } catch (...) {
        // Nothing in the half-built object has awoken, so this removes it without any callback.
        object.DestroyNow();
        throw;
    }
    return object;
}

void Lifecycle::Release(SceneObject& object) {
    object.building = false;
    Refresh(object);
}

// All flags are settled before any callback runs, because callbacks may show, hide and destroy.
void Lifecycle::Refresh(SceneObject& object) {
    std::vector<Component*> affected;
    MarkShown(object, affected);
    if (!object.shown && !affected.empty()) Sequencer::Current().StopHidden();
    // These raw pointers stay valid even if a callback destroys their objects, since the memory is
    // kept until FreeDestroyed.
    for (Component* component : affected) {
        Refresh(*component);
    }
}

void Lifecycle::MarkShown(SceneObject& object, std::vector<Component*>& affected) {
    // The parent is read last: a destroyed object has none, but its `dying` flag has already
    // decided.
    const bool shown = object.active && !object.building && !object.dying && object.parent->shown;
    // If this object's state stands, nothing below it changes through it, so the whole branch is
    // skipped.
    if (shown == object.shown) return;
    object.shown = shown;
    for (const auto& component : object.components) {
        affected.push_back(component.get());
    }
    for (SceneObject* child : object.children) {
        MarkShown(*child, affected);
    }
}

void Lifecycle::Refresh(Component& component) {
    auto& life = component.life;
    if (component.Object().shown && !life.awake) {
        // Set before the call, so that a Refresh from inside Awake does not wake the component
        // again.
        life.awake = true;
        Log::Guarded([&] { component.Awake(); });
    }
    // Worked out after Awake, which may have disabled the component or hidden its object; then
    // neither OnEnable nor OnDisable follows.
    const bool running = life.enabled && component.Object().shown;
    if (running == life.running) return;
    life.running = running;
    if (!running) return Log::Guarded([&] { component.OnDisable(); });

    if (life.started) {
        List(component);
    } else {
        starting.emplace_back(component);
    }
    Log::Guarded([&] { component.OnEnable(); });
}

void Lifecycle::List(Component& component) {
    // The flag keeps a component from being listed, and so updated, twice when it is switched off
    // and on within a step.
    if (std::exchange(component.life.listed, true)) return;
    updating.push_back(&component);
}

// What a Start shows starts in the same pass, so nothing is updated before it has started.
void Lifecycle::RunStarts() {
    while (!starting.empty()) {
        for (const Ref<Component>& component : std::exchange(starting, {})) {
            // Enabling, disabling and enabling again before this pass leaves two entries: the
            // first starts the component and `started` drops the second. One that is not running
            // now is queued again when it next runs.
            if (!component || !component->life.running || component->life.started) continue;
            component->life.started = true;
            List(*component);
            Log::Guarded([&] { component->Start(); });
        }
    }
}

void Lifecycle::RunUpdates() {
    // The count is fixed first, so what an Update lists waits for a later pass. Indexing, unlike
    // iterators, survives the growth of the vector.
    for (std::size_t i = 0, count = updating.size(); i < count; ++i) {
        Component& component = *updating[i];
        if (component.life.running && component.life.updates) Log::Guarded([&] { component.Update(); });
    }
}

void Lifecycle::RunLateUpdates() {
    for (std::size_t i = 0, count = updating.size(); i < count; ++i) {
        Component& component = *updating[i];
        if (component.life.running && component.life.lateUpdates)
            Log::Guarded([&] { component.LateUpdate(); });
    }
}

void Lifecycle::RunQuits(SceneObject& root) {
    for (Component* component : root.FindAll<Component>(true)) {
        // An earlier OnQuit may have destroyed this one, whose pointer is still in the collected
        // list.
        if (component->IsAlive() && component->life.awake) Log::Guarded([&] { component->OnQuit(); });
    }
}

void Lifecycle::Doom(SceneObject& object) {
    if (!std::exchange(object.doomed, true)) doomed.emplace_back(object);
}

void Lifecycle::DoomAfter(SceneObject& object, float seconds) {
    deadlines.push_back({object, Time::Current().time + seconds});
}

void Lifecycle::Destroy(SceneObject& object) {
    if (!object.IsAlive() || std::exchange(object.dying, true)) return;
    object.doomed = true;
    // With `dying` set this hides the whole branch, so OnDisable comes before OnDestroy.
    Refresh(object);
    for (Component* component : object.FindAll<Component>(true)) {
        if (std::exchange(component->life.awake, false)) Log::Guarded([&] { component->OnDestroy(); });
    }
    // Refs to the object hold until here, so its last callbacks can still use them.
    Expire(object);
    object.Unlink();
    destroyed.emplace_back(&object);
}

void Lifecycle::Expire(SceneObject& object) {
    object.Expire();
    for (const auto& component : object.components) {
        component->Expire();
    }
    for (SceneObject* child : object.children) {
        Expire(*child);
    }
}

void Lifecycle::DestroyDoomed() {
    std::erase_if(deadlines, [this](const Deadline& deadline) {
        // The entry outlives this call, because the object is still alive here; a later call finds
        // it dead and erases it.
        if (deadline.object && Time::Current().time >= deadline.time) Doom(*deadline.object);
        return !deadline.object;
    });
    // An OnDestroy may doom further objects, so this repeats until none are left.
    while (!doomed.empty()) {
        for (const Ref<SceneObject>& object : std::exchange(doomed, {})) {
            if (object) Destroy(*object);
        }
    }
}

void Lifecycle::FreeDestroyed() {
    Sequencer::Current().DropEnded();
    // Must come before the memory is freed, as the list holds raw pointers. Components that are
    // not running, or override neither update, also leave it.
    std::erase_if(updating, [](Component* component) {
        auto& life = component->life;
        life.listed = life.running && (life.updates || life.lateUpdates);
        return !life.listed;
    });
    destroyed.clear();
}
