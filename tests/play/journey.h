// The ways that a player takes by real taps: from the launch to the home screen, and on into a run.
#pragma once

#include <string>

#include "play/game.h"
#include "screens/startup/start_ui.h"

// The key under which the save keeps a value of the user whom the start frame logs in.
inline std::string PlayerKey(const std::string& name, const std::string& suffix = {}) {
    return name + StartUI::kLocalUser + suffix;
}

// Prepare a save before the login.
void MarkTutorialDone(Game& game);
// The stages up to this one are cleared and their chests collected; the next is unlocked.
void MarkStagesCleared(Game& game, int lastCleared);

// Each of these throws when the game does not get there.
void ReachTitle(Game& game);
// Ends on the opening story for a new player, else on the home screen with the map at rest.
void TapThroughLogin(Game& game);
// The same for a player who has done the tutorial.
void ReachHome(Game& game);
// From the home screen, into the chosen stage; a warning and a dialogue on the way are skipped.
void EnterRun(Game& game, const std::string& heroButton = "WarriorButton");
// The same from the open hero choice.
void SetOut(Game& game, const std::string& heroButton = "WarriorButton");
// The same once the start panel's button has been tapped.
void AwaitBoard(Game& game);
// Until the transition after a run has cleared.
void AwaitHome(Game& game);
