// A behaviour or an appearance attached to a scene object.
#pragma once

#include "engine/motion/sequence.h"
#include "engine/scene/ref.h"

class SceneObject;

class Component : public Referable {
public:
    SceneObject& Object() const { return *owner; }

    // A disabled component gets no callbacks but Awake and OnDestroy; its sequences go on.
    void SetEnabled(bool value);
    bool IsEnabled() const { return life.enabled; }
    // Enabled, and on an object that is shown.
    bool IsRunning() const { return life.running; }

    // Runs the sequence up to its first wait. It stops when the object is hidden or destroyed, and
    // does not begin on an object that is not shown.
    SequenceHandle StartSequence(Sequence sequence);
    void StopAllSequences();

protected:
    // At once, when the object is first shown. A template or scene is completely built by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // At the beginning of the step after it was first enabled, before its first Update.
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The game is about to close; what is written now is still saved. Also reaches hidden objects.
    virtual void OnQuit() {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    // Once a step, and once more after everything has moved. A component that does not override
    // them is noticed at the first call and left alone from then on.
    virtual void Update() { life.updates = false; }
    virtual void LateUpdate() { life.lateUpdates = false; }

    SceneObject* owner = nullptr;
    struct {
        bool enabled = true;
        bool running = false;
        bool awake = false;
        bool started = false;
        bool updates = true;
        bool lateUpdates = true;
        bool listed = false;
    } life;
};
