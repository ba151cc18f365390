/*
 * Builds the progression sections in order: the relic records come before the relic panel and
 * slots, which list them.
 */
#include "content/progression/panel_pieces.h"
#include "content/progression/sections.h"
#include "progression/floor_reward_manager.h"

void BuildProgression(const HomeScene& scene) {
    AddManager<FloorRewardManager>(scene, "FloorRewardManager");
    BuildHeroPanel(scene);
    BuildRelicRecords(scene);
    BuildRelicPanel(scene);
    BuildWornRelicSlots(scene);
    BuildPicks(scene);
}
