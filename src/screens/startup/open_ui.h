// Opens the scene "home": brings up the module registry, shows two objects in turn and removes itself.
#pragma once

#include "engine/scene/component.h"

class OpenUI : public Component {
public:
    Ref<SceneObject> game;      // shown first
    Ref<SceneObject> openLogo;  // shown last

protected:
    void Start() override;

private:
    Sequence OpenAnim(bool withPauses);
};

// These two only mark their objects.
class Logo_Orlenza : public Component {};
class OpeningPannel : public Component {};
