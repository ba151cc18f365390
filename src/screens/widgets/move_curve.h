// Carries its object along an arc that starts at the coin counter, and removes it when the two touch.
#pragma once

#include "engine/scene/collider.h"

class MoveCurve : public Component, public ContactHandler {
public:
    void OnContact(SceneObject& other) override;

    // The ends of the arc.
    Ref<SceneObject> t1;
    Ref<SceneObject> t2;

protected:
    void Start() override;

private:
    void Update() override;
};
