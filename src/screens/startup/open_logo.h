// The logo that follows the login. It opens the home screen, behind the opening story for a new player.
#pragma once

#include "engine/scene/component.h"

class OpenLogo : public Component {
public:
    static constexpr float kSeconds = 3;

    Ref<SceneObject> eng;
    Ref<SceneObject> chi;

protected:
    void Start() override;

private:
    Sequence OpenAnim();
};
