// The one flag that keeps the player's input off the board. It is set while anything holds it, so
// whoever lets go cannot open the board under somebody else.
#pragma once

#include <vector>

#include "engine/scene/ref.h"

class SceneObject;

class InputLock {
public:
    enum Holder {
        Turn = 1 << 0,    // from a card's activation to the release after the world's turn, or the next floor
        Skill = 1 << 1,   // a skill's pulse
        Start = 1 << 2,   // a resumed run that still owes its first pick
        Death = 1 << 3,   // until a revival or the next run
        Result = 1 << 4,  // the stage is won or the run is over, until the next run
    };

    explicit operator bool() const;
    bool IsHeldBy(Holder holder) const { return (holders & holder) != 0; }

    void Hold(Holder holder) { holders |= holder; }
    void Release(Holder holder) { holders &= ~holder; }
    // For panels, banners and the like: the hold ends by itself when the object is hidden or destroyed.
    void HoldWhileShown(SceneObject& object);
    void ReleaseAll();

private:
    int holders = 0;
    std::vector<Ref<SceneObject>> objects;
};
