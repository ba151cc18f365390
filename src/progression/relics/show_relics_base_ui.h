// One relic's entry on the relic panel. Its object carries a button.
#pragma once

#include "engine/scene/component.h"

class Text;

class ShowRelics_BaseUI : public Component {
public:
    explicit ShowRelics_BaseUI(int num) : num(num) {}

    int num;
    Ref<Text> lvText;
    Ref<SceneObject> unlockSign;
    Ref<SceneObject> lockSign;

protected:
    // Not Start, so that the entry is right in the first picture of its page.
    void Awake() override;

private:
    void Refresh();
    void Select();
};
