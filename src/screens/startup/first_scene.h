// The first scene: it plays the logos and then loads the scene "home".
#pragma once

#include <vector>

#include "framework/behaviours/fade.h"

class RVLogoManager : public Component {
public:
    std::vector<LogoStruct> logos;
    Ref<SceneObject> dataLoader;  // hidden until the logos have played

protected:
    void Awake() override;
    void Start() override { StartSequence(activelogo()); }

private:
    Sequence activelogo();
};

class DataLoader : public Component {
protected:
    void Awake() override { StartSequence(PreLoadData()); }

private:
    Sequence PreLoadData();
};
