// The base of a component T that a scene places exactly once. A second one removes its own object.
#pragma once

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

template <class T>
class Singleton : public Component {
public:
    // Tests false while no scene holds one.
    static Ref<T> Instance() { return instance; }

protected:
    void Awake() final {
        if (instance) {
            Log::Error("重复单例!");
            Object().Destroy();
            return;
        }
        instance = static_cast<T*>(this);
    }

private:
    static inline Ref<T> instance;
};
