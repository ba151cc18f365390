// Wordings that several screens share.
#pragma once

#include "framework/language/tr.h"

namespace kit {

inline constexpr Tr kContinue{"继续", "繼續", "Continue"};
inline constexpr Tr kGotIt{"知道了", "知道了", "Got it"};
inline constexpr Tr kTapToContinue{"点击继续", "點擊繼續", "Tap to continue"};

}  // namespace kit
