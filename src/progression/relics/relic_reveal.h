// The two animations with which a drawn relic comes out of its chest.
#pragma once

#include "engine/scene/component.h"

// Hides the chest, the relic and the light behind it.
void HideRelicReveal();

// Pops its object up, and the light with it, each time it is shown.
class RelicsAnim : public Component {
public:
    static constexpr float kSecondsInChest = 0.7f;

protected:
    void OnEnable() override { StartSequence(PopUp()); }

private:
    Sequence PopUp();
};

// Ends the first reveal that it is part of after two seconds.
class OpenRelicsBox : public Component {
protected:
    void Start() override { StartSequence(Close()); }

private:
    Sequence Close();
};
