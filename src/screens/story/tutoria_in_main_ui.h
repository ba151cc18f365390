// The pointer of the tutorial's second half, on the home screen. Each press of the tutorial button does
// what the pointer points at, and moves it on to the next control.
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

class TutoriaInMainUI : public Component {
public:
    void TutorialButton() { Tu(); }
    // Carries out step `step`. The last one starts the first stage and destroys the pointer.
    void Tu();
    // Shows the next instruction.
    void Go();

    int step = 0;

    // The controls that it moves to, in turn.
    Ref<SceneObject> basicButton_NALevelUp;
    Ref<SceneObject> heroMessageUI_Close;
    Ref<SceneObject> level1;
    Ref<SceneObject> chooseHero;
    Ref<SceneObject> chooseWaH;
    Ref<SceneObject> gameStart;

private:
    void PointAt(const SceneObject& control, Vec3 offset = Vec3(0));
    void Finish();
};
