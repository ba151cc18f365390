// A call that waits in real time, whatever the game's time scale.
#pragma once

#include <functional>

#include "engine/motion/sequence.h"

namespace RVFramework::TimeTools {

// Hand it to Component::StartSequence.
Sequence DelayCallback(float delay, std::function<void()> callback);

}  // namespace RVFramework::TimeTools

namespace Tools {
using RVFramework::TimeTools::DelayCallback;
}
