// The pieces of the run's screen.
#pragma once

#include "content/home_scene.h"

void BuildBoardPlace(const HomeScene& scene);  // maps, tray, card parents, swipes
void BuildTopBar(const HomeScene& scene);      // pause button, stage, floor and purse
void BuildSkillBar(const HomeScene& scene);    // skill buttons and the hero's avatar
void BuildRunBanners(const HomeScene& scene);  // a new floor, a revival
void BuildRunPanels(const HomeScene& scene);   // settings and card information

// Has the map of the run that is about to begin painted while `cover` is shown.
void AnnounceRegion(SceneObject& cover);

// How far the board's middle lies above the screen's, in pixels.
float BoardLift();
