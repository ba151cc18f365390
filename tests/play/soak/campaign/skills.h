// Rules of thumb for the heroes' skills. Only the warrior's forge is part of the thinking ahead.
#pragma once

#include "play/soak/campaign/board_view.h"

namespace campaign {

// The skill, 1 or 2, that is ready and worth using now; else 0.
int SkillToUse(const BoardView& view);

}  // namespace campaign
