// The panels that the buildings on the board open.
#pragma once

#include "engine/scene/sprite.h"

class SceneObject;
struct HomeScene;

// The shop is part of the scene, since its offers outlast a visit.
void BuildShopPanel(const HomeScene& scene);

// The others are made anew for each visit.
void BuildFatePanel(SceneObject& root);
void BuildCasinoPanel(SceneObject& root);
void BuildCavePanel(SceneObject& root);

// Makes `root` end with the run, and gives it a canvas on the popups' layer.
SceneObject& RunPanelCanvas(SceneObject& root);
// What the run's purse holds: coins, or gems in the endless mode.
Sprite RunCurrency();
