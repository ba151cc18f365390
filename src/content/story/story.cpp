/*
 * Builds the story's parts, the home tutorial before the box that needs its spotlight.
 */
#include "content/story/sections.h"

void BuildStory(const HomeScene& scene) {
    BuildTutorialBoard(scene);
    BuildInstructionBox(scene, BuildHomeTutorial(scene));
    BuildBackstory(scene);
    BuildDialogue(scene);
    BuildIntroductions(scene);
}
