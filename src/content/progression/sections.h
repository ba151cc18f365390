// The sections that BuildProgression is made of.
#pragma once

#include "content/home_scene.h"
#include "engine/scene/sprite.h"
#include "progression/relics/relics.h"

class RelicsManager;

void BuildHeroPanel(const HomeScene& scene);
void BuildRelicRecords(const HomeScene& scene);
void BuildRelicPanel(const HomeScene& scene);
void BuildRelicReveal(const HomeScene& scene, SceneObject& panel);
void BuildAchievements(const HomeScene& scene, SceneObject& page);
// The slots on the start panel, the lists that they open and their counterparts in a run.
void BuildWornRelicSlots(const HomeScene& scene);
void BuildPicks(const HomeScene& scene);

Sprite RelicSprite(RelicNumber number);
