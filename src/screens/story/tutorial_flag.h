// The saved value whose presence says that the user has finished the tutorial.
#pragma once

#include "board/user_value.h"

inline UserValue TutorialFlag() {
    return UserValue("Tutorial");
}
