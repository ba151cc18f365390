// What the endless mode adds to a run: strengthening picks, and checkpoints to resume from.
#include "board/game_manager.h"
#include "board/user_value.h"
#include "engine/ports/saves.h"
#include "screens/ui_manager.h"

namespace {

// Picks fall due on floors 5, 10, 15 and so on, checkpoints on every second one of those.
constexpr int kFloorsPerPick = 5;
constexpr int kFloorsPerCheckpoint = 10;
constexpr int kLastCheckpoint = 100;

std::string CheckpointKey() {
    return UserKey("Level99");
}

}  // namespace

bool GameManager::HasCheckpoint() const {
    return PlainPrefs().HasKey(CheckpointKey());
}

int GameManager::Checkpoint() const {
    return PlainPrefs().GetInt(CheckpointKey());
}

void GameManager::BeginEndlessRun() {
    if (!HasCheckpoint()) {
        SceneObject& introduction = *UIManager::instance->introduceLevel99UI;
        introduction.Show();
        ismoving.HoldWhileShown(introduction);
    }
    // From here on the run resumes, and the Start lock stays until OfferResumePicks lets go of it.
    if (!loadLevel99) return;
    Level99_Start();
    ismoving.Hold(InputLock::Start);
}

void GameManager::Level99_Start() {
    if (HasCheckpoint()) floor = Checkpoint();
}

// The picks that the skipped floors would have brought.
void GameManager::OfferResumePicks() {
    // Whole division drops the remainder: resuming at floor 30 owes 6 picks.
    strengthenCount = floor / kFloorsPerPick;
    OfferStrengthening();
    // Released after the panel is made, since that panel then locks the board itself.
    ismoving.Release(InputLock::Start);
}

void GameManager::ReachEndlessFloor() {
    if (floor % kFloorsPerPick == 0) OfferStrengthening();
    if (floor % kFloorsPerCheckpoint == 0) SaveLevel99();
}

void GameManager::OfferStrengthening() {
    Instantiate(strengthenUI, Vec3(0));
}

void GameManager::SaveLevel99() {
    // The first save takes the floor as it is. Later ones must be higher and at most 100: with 40
    // stored, 30 is ignored and 50 replaces it.
    if (!HasCheckpoint() || (floor > Checkpoint() && floor <= kLastCheckpoint)) {
        PlainPrefs().SetInt(CheckpointKey(), floor);
    }
    LogMessage("保存当前楼层数");
}
