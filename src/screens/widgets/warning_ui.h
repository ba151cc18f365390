// A panel that its close button hides.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

class WarningUI : public Component {
public:
    Ref<Button> CloseButton;

protected:
    void Start() override { CloseButton->onClick.Add(Bind(Object(), &SceneObject::Hide)); }
};
