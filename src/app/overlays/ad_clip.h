// The five-second clip that stands in for an ad: the heroes dance around a chest until it opens.
// It covers the game and takes all input until it is closed.
#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

class Image;
class Text;

class AdClip : public Component {
public:
    static AdClip& Play();
    static bool IsPlaying() { return static_cast<bool>(playing); }

    Signal onWatched;  // it has run to its end
    Signal onClosed;   // before that or after

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline Ref<AdClip> playing;

    void Build();
    void BuildStage();
    void BuildNotice();
    void BuildControls();
    void Update() override;
    void Pose();
    void Finish();
    void Close();

    int steps = 0;  // counted here, because the game's clock may be paused
    Ref<SceneObject> rays;
    Ref<Image> chest;
    std::vector<Ref<SceneObject>> dancers;
    Ref<Text> countdown;
    Ref<Image> progress;
    Ref<SceneObject> progressBar;
    Ref<SceneObject> continueButton;
};
