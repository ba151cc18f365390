// The endless mode's game-over panel, which tells the gems of the run.
#pragma once

#include "engine/scene/component.h"

class Button;
class Text;

class Level99_Gameover : public Component {
public:
    void InitMessage();

    Ref<Text> messageText;
    Ref<Button> closeButton;

protected:
    void Start() override;

private:
    Sequence MoveText();
    void Close();
};
