// The numbers, messages, coins and broken weapons that fly over the board.
#pragma once

class SceneObject;
struct HomeScene;

// Puts their managers on `holder` and hands the run controller and the home screen their templates.
void BuildFlyingThings(const HomeScene& scene, SceneObject& holder);
