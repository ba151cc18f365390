// The panel that asks whether the next endless run is to resume at the saved floor.
#pragma once

#include "engine/scene/component.h"

class Button;
class Text;

class Level99Jump : public Component {
public:
    Ref<Button> comfirmButton;
    Ref<Button> cancelButton;
    Ref<Text> messageText;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Answer(bool resume);
};
