#include "content/run/run.h"

#include "board/music_manager.h"
#include "engine/scene/scene_object.h"
#include "screens/run/run_display.h"

void BuildRun(const HomeScene& scene) {
    scene.gameScripts.AddChild("MusicManager").Add<MusicManager>();
    auto& display = scene.gamingUI.Add<RunDisplay>();
    BuildBoardPlace(scene);
    BuildTopBar(scene, display);
    BuildSkillBar(scene, display);
    BuildRunBanners(scene);
    BuildRunPanels(scene);
}
