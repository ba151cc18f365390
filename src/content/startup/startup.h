// What is seen between the launch and the home screen.
#pragma once

#include "engine/scene/template.h"

struct HomeScene;

// The first scene: the game's emblem.
Template LogoSceneTemplate();

// The island at sunset with the game's name. It takes no input.
void BuildTitlePicture(SceneObject& parent);

// The opening of the scene "home", the logo after the login, and the transitions.
void BuildStartup(const HomeScene& scene);
