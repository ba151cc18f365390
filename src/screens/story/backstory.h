// The opening story, which a player sees at every start until the tutorial is finished.
#pragma once

#include "engine/scene/component.h"

class Text;

class Backstory : public Component {
public:
    static constexpr float kTellingSeconds = 10;

    // Also starts the tutorial, unless the player has finished it.
    void CloseBackstory();

    Ref<Text> backstoryText;
    Ref<SceneObject> skip;  // shown once the story is told

protected:
    void Start() override;

private:
    Sequence SetSkipButton();
};
