// The frame that shows the chosen hero for a moment and then starts the run.
#pragma once

#include <vector>

#include "screens/frames/rv_frame.h"

class HeroTranUI : public RVFrame {
public:
    static constexpr float kSeconds = 1.5f;

    // Its argument is the index of the picture to show.
    void Init(const NoticeArgs& objects) override;

    std::vector<Ref<SceneObject>> hero;  // Warrior, Assassin, Pharmacist, Fire

private:
    Sequence LogoAnim();
};
