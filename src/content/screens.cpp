/*
 * Builds the frames, startup, home screens and result panels by handing the same scene to each
 * area's builder in turn.
 */
#include "content/frames/frames.h"
#include "content/home/home.h"
#include "content/home_scene.h"
#include "content/results/results.h"
#include "content/startup/startup.h"

void BuildScreens(const HomeScene& scene) {
    BuildFrameManager(scene);
    BuildStartup(scene);
    BuildStageMap(scene);
    BuildHomeBars(scene);
    BuildHeroChoice(scene);
    BuildHomeDialogs(scene);
    BuildResultPanels(scene);
    BuildWinTransfer(scene);
}
