// The UIManager's way into a run and back to the home screen.
#include <algorithm>
#include <array>

#include "board/game_manager.h"
#include "board/music_manager.h"
#include "creatures/hero/hero_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "screens/frames/rv_frame.h"
#include "screens/map/level_button.h"
#include "screens/story/talk_manager.h"
#include "screens/ui_manager.h"

namespace {

using Hero = GameManager::Hero;

// Dialogue 1 plays before the first of them, and so on.
constexpr std::array kStagesWithDialogue{1, 9, 17, 25, 33};
// In the order of the hero transition's pictures.
constexpr std::array kPicturedHeroes{Hero::Warrior, Hero::Assassin, Hero::Pharmacist, Hero::Fire};

}  // namespace

// Swaps the home screen for the run's display and then opens either a dialogue or the hero
// transition. The hero and the level must already be set in the GameManager, since both are read
// here.
void UIManager::GameStart() {
    gameStartandRelicsUI->Hide();
    for (const Ref<HeroManager>& hero :
         {AsHManager::instance, FiHManager::instance, PhHManager::instance, WaHManager::instance}) {
        // Refreshes the texts of four heroes before ShowHeroSkills copies the chosen hero's texts
        // into the run's display; the other way round, the display would get the old ones.
        hero->SetTextMessage();
    }
    ShowHeroSkills();
    mainUI->Hide();
    chooseHeroUI->Hide();
    gamingUI->Show();

    // The position in the list gives the dialogue's number: level 17 is found at index 2, so
    // talkNum becomes 3. Any other level has no dialogue and goes straight to the transition.
    const auto stage = std::ranges::find(kStagesWithDialogue, static_cast<int>(GameManager::instance->level));
    if (stage == kStagesWithDialogue.end()) return SetTransition();
    conversationUI->Show();
    // Set before InitTalk, so that the talk starts with the number of this stage.
    TalkManager::instance->talkNum = static_cast<int>(stage - kStagesWithDialogue.begin()) + 1;
    TalkManager::instance->InitTalk();
}

// Fills the skill texts and switches on the skill pictures for the hero being played. The pictures
// are only added here; ExitGame takes them away again.
void UIManager::ShowHeroSkills() {
    switch (GameManager::instance->hero) {
        case Hero::Warrior:
            SetSkillText(*WaHManager::instance);
            return SetWaHSkillImage();
        case Hero::Assassin:
            SetSkillText(*AsHManager::instance);
            return SetAsHSkillImage();
        case Hero::Fire:
            SetSkillText(*FiHManager::instance);
            return SetFiHSkillImage();
        case Hero::Pharmacist:
            SetSkillText(*PhHManager::instance);
            return SetPhHSkillImage();
        case Hero::Fate:
            SetSkillText(*FaHManager::instance);
            return SetFiHSkillImage();
    }
}

// Copies what the hero's own labels show at this moment, so later changes to those labels do not
// reach the run until this is called again. The messages are kept as strings for the panel that
// explains a skill.
void UIManager::SetSkillText(HeroManager& hero) {
    GameManager& game = *GameManager::instance;
    game.skill1NameText->SetText(hero.skill1NameText->GetText());
    game.skill2NameText->SetText(hero.skill2NameText->GetText());
    game.skill3NameText->SetText(hero.skill3NameText->GetText());
    game.skill4NameText->SetText(hero.skill4NameText->GetText());
    game.skill1LevelText->SetText(hero.skill1LevelText->GetText());
    game.skill2LevelText->SetText(hero.skill2LevelText->GetText());
    game.skill3LevelText->SetText(hero.skill3LevelText->GetText());
    // The fourth skill shows no level, and the empty text also removes one left from before.
    game.skill4LevelText->SetText("");
    game.skill1Message = hero.skill1MessageText->GetText();
    game.skill2Message = hero.skill2MessageText->GetText();
    game.skill3Message = hero.skill3MessageText->GetText();
    game.skill4Message = hero.skill4MessageText->GetText();
}

// The hero's place in kPicturedHeroes is the picture's number: Pharmacist is third and passes 2. A
// hero who is not in the list gets no transition, so the order there must follow the pictures and
// not the Hero enum.
void UIManager::SetTransition() {
    const auto hero = std::ranges::find(kPicturedHeroes, GameManager::instance->hero);
    if (hero == kPicturedHeroes.end()) return;
    RVFrame::ShowFrame(FrameEnum::UI_HeroTran, {static_cast<int>(hero - kPicturedHeroes.begin())});
}

// Takes down everything that belongs to the run, lets the GameManager end it, and only then brings
// up the home screen. GotoImprove and NextLevel build on this and act after the home screen is
// back.
void UIManager::ExitGame() {
    GameManager& game = *GameManager::instance;
    // All four sets are cleared whichever hero was played, so the next run cannot start with two
    // sets showing.
    DeleteWaHSkillImage();
    DeleteAsHSkillImage();
    DeleteFiHSkillImage();
    DeletePhHSkillImage();
    gamingUI->Hide();
    CloseRunPanels();
    game.ExitGame_GameManager();

    game.logo_Transition->Show();
    // The game-over panel may have hidden this button for want of an ad, so it is put back here.
    doubleMoneyButton->Show();
    MusicManager::Music_MainUI();
    mainUI->Show();
    // An endless run returns to the choice of level on top of the home screen.
    if (game.IsEndless()) ChooseLevel_Start();
    if (game.isInTutorial) shadow->Show();
}

// Ends the run and starts another through the GameManager without passing through ExitGame, so
// nothing here clears the skill pictures or brings up the home screen.
void UIManager::GameRestart() {
    CloseRunPanels();
    GameManager::instance->ExitGame_GameManager();
    GameManager::instance->GameStart();
}

void UIManager::GotoImprove() {
    ExitGame();
    ChooseHero();
}

void UIManager::NextLevel() {
    ExitGame();
    const int next = GameManager::instance->level;  // the list counts from 0
    // After stage 7, index 7 is the button of stage 8. After the last stage the index lies past
    // the end and nothing is chosen, and ChooseLevel itself refuses a stage that is still locked.
    if (next < std::ssize(levelButton)) levelButton[next]->ChooseLevel();
}

void UIManager::SetWaHSkillImage() {
    SetAllActive(waHSkillImage, true);
}

void UIManager::DeleteWaHSkillImage() {
    SetAllActive(waHSkillImage, false);
}

void UIManager::SetAsHSkillImage() {
    SetAllActive(asHSkillImage, true);
}

void UIManager::DeleteAsHSkillImage() {
    SetAllActive(asHSkillImage, false);
}

void UIManager::SetFiHSkillImage() {
    SetAllActive(fiHSkillImage, true);
}

void UIManager::DeleteFiHSkillImage() {
    SetAllActive(fiHSkillImage, false);
}

void UIManager::SetPhHSkillImage() {
    SetAllActive(phHSkillImage, true);
}

void UIManager::DeletePhHSkillImage() {
    SetAllActive(phHSkillImage, false);
}
