// Decides once, from the screen's proportions, how its object's canvas scaler weighs width against height.
#pragma once

#include "engine/scene/component.h"

namespace RVFramework {

class RVCanvusSettings : public Component {
protected:
    void Awake() override;
};

}  // namespace RVFramework
