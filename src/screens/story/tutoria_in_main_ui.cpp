/*
 * Within one step the pointer and the action belong to different presses: PointAt moves to the
 * control for the next press, while the call after it carries out the current one. PointAt also
 * brings up the next instruction through Go. Finish ends the tutorial and does neither.
 */
#include "screens/story/tutoria_in_main_ui.h"

#include "board/game_manager.h"
#include "progression/basic_manager.h"
#include "screens/map/level_button.h"
#include "screens/story/tutorial_flag.h"
#include "screens/ui_manager.h"

namespace {

// The order is that of the presses, since Tu goes from one to the next by adding 1, starting from
// 0.
enum Step {
    kOpenHeroes,
    kBuyUpgrade,
    kCloseHeroes,
    kChooseStage,
    kOpenHeroChoice,
    kChooseWarrior,
    kStartRun
};

// In the world. The box makes way for the controls at the bottom, and the pointer for the hero's face.
constexpr Vec3 kBoxRise{0, 2.8f, 0};
constexpr Vec3 kBelowFace{0, -0.28f, 0};

void RaiseInstructionBox() {
    SceneObject& box = *GameManager::instance->tutorialMessage;
    // Added to the present position, so a second call would raise the box again; Tu makes it once,
    // and the box stays up for the later steps.
    box.SetPosition(box.Position() + kBoxRise);
}

}  // namespace

void TutoriaInMainUI::Tu() {
    UIManager& ui = *UIManager::instance;
    switch (step) {
        case kOpenHeroes:
            PointAt(*basicButton_NALevelUp);
            ui.ChooseHero();
            break;
        case kBuyUpgrade:
            PointAt(*heroMessageUI_Close);
            BasicManager::instance->NALevelUp();
            break;
        case kCloseHeroes:
            RaiseInstructionBox();
            PointAt(*level1);
            ui.ChooseHero_Exit();
            break;
        case kChooseStage:
            PointAt(*chooseHero);
            ui.levelButton.front()->ChooseLevel();
            break;
        case kOpenHeroChoice:
            PointAt(*chooseWaH, kBelowFace);
            ui.GameStart_ChooseHero();
            break;
        case kChooseWarrior:
            PointAt(*gameStart);
            ui.GameStart_WaH();
            break;
        case kStartRun:
            // Leaves before the increment, as Finish destroys this object.
            return Finish();
        default:
            return;
    }
    ++step;
}

void TutoriaInMainUI::Go() {
    GameManager& game = *GameManager::instance;
    // Raised before the text is asked for, so that the new number is in place.
    ++game.tutorialNum;
    game.ShowTutorialText();
}

void TutoriaInMainUI::PointAt(const SceneObject& control, Vec3 offset) {
    Go();
    Object().SetPosition(control.Position() + offset);
}

void TutoriaInMainUI::Finish() {
    GameManager& game = *GameManager::instance;
    UIManager& ui = *UIManager::instance;
    ui.GameStart();
    game.isInTutorial = false;
    game.tutorialMessage->Hide();
    ui.introduceUI->Show();
    // From now on OpenLogo passes over the opening story, and closing the story no longer starts
    // the tutorial.
    TutorialFlag().Save(1);
    Object().Destroy();
}
