// The opening story, every step of the tutorial, the introductions and the five dialogues.
#include <fmt/core.h>

#include "play/first_steps.h"
#include "play/story_scenes.h"
#include "play/tour.h"

namespace {

void VisitDialogue(Game& game, int number) {
    constexpr Vec2 kAnywhere{30, 400};
    OpenDialogue(game, number);
    for (int line = 0; game.Find("conversationUI"); ++line) {
        game.Tap(kAnywhere);
        game.Wait(0.3f);
        if (line <= 2) Snap(fmt::format("story_dialogue_{}_{}", number, line));
        game.Tap(kAnywhere);
    }
}

}  // namespace

TOUR_STOP(story_tutorial) {
    TapThroughLogin(game);
    game.Wait(4);
    Snap("story_backstory_telling");
    game.Wait(6.5f);
    Snap("story_backstory_told");
    BeginTutorial(game);
    for (int step = 0; step < kTutorialSteps; ++step) {
        // The picture comes before the step is carried out, so number 00 shows the first
        // instruction still waiting. After the last step the screen on how to play is left.
        Snap(fmt::format("story_tutorial_{:02}", step));
        FollowPointer(game);
    }
    Snap("story_how_to_play");
}

TOUR_STOP(story_dialogues) {
    for (int number = 1; number <= kDialogues; ++number) {
        VisitDialogue(game, number);
        // Each dialogue starts from a fresh launch, so nothing of the one before carries over.
        game.Restart();
    }
}

TOUR_STOP(story_endless_introduction) {
    MarkStagesCleared(game, 20);
    ReachHome(game);
    game.Tap("EndlessButton");
    game.Wait(0.3f);
    SetOut(game);
    Snap("story_endless_introduction");
}
