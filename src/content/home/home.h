// The home screen: the stage map, the bars above and below it, and the popups on the way into a run.
#pragma once

#include "content/kit/palette.h"

struct HomeScene;

// The purses stay in sight over every popup that spends or pays something.
constexpr int kPursesLayer = layer::kPopups + 90;
constexpr int kBelowPursesLayer = kPursesLayer - 10;

void BuildStageMap(const HomeScene& scene);
void BuildHomeBars(const HomeScene& scene);
void BuildHeroChoice(const HomeScene& scene);
// The boss warning, the endless mode's resume question and the reward popup.
void BuildHomeDialogs(const HomeScene& scene);
