// Words the home screen's two start buttons whenever they are shown.
#pragma once

#include "engine/scene/component.h"

class Text;

class BaseButtonEx : public Component {
public:
    Ref<Text> startText;
    Ref<Text> endlessText;

protected:
    void OnEnable() override;
};
