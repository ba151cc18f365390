// What BuildStory is made of. Each builds its objects and hands the managers their references.
#pragma once

#include "content/home_scene.h"

void BuildBackstory(const HomeScene& scene);
void BuildDialogue(const HomeScene& scene);
void BuildTutorialBoard(const HomeScene& scene);
// Returns the part of the screen that it leaves lit.
SceneObject& BuildHomeTutorial(const HomeScene& scene);
// The box steps aside for `spotlight` while that is shown.
void BuildInstructionBox(const HomeScene& scene, SceneObject& spotlight);
void BuildIntroductions(const HomeScene& scene);
