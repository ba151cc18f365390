/*
 * Assembles the run's screen: it adds the music manager, then calls each piece's builder with the
 * same scene.
 */
#include "content/run/run.h"

#include "board/music_manager.h"
#include "engine/scene/scene_object.h"

void BuildRun(const HomeScene& scene) {
    scene.gameScripts.AddChild("MusicManager").Add<MusicManager>();
    BuildBoardPlace(scene);
    BuildTopBar(scene);
    BuildSkillBar(scene);
    BuildRunBanners(scene);
    BuildRunPanels(scene);
}
