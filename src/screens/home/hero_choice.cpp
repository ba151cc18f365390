// The UIManager's way from the map to the start button: the stage, the endless mode and the hero.
#include <array>

#include "board/game_manager.h"
#include "board/music_manager.h"
#include "creatures/hero/hero_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/language/tr.h"
#include "screens/home/role_unlock_manager.h"
#include "screens/map/level99_button.h"
#include "screens/map/level_button.h"
#include "screens/ui_manager.h"

namespace {

constexpr Tr kEndlessLocked{"通过等级20后解锁无尽模式", "通過等級20後解鎖無盡模式",
                            "Unlock endless mode after level 20"};

constexpr int kFirstBossStage = GameManager::kStagesPerBoss;
// Where each hero's avatar lies in GameManager::heroAV, by hero number.
constexpr std::array kAvatarOfHero{3, 0, 1, 2};

// The same unlock window serves every hero, so its two ways to pay and its price are set anew for
// the hero who was pressed.
void OfferUnlock(HeroManager& hero) {
    MusicManager::PlayEffectSound(MusicManager::a_WindowsAppear);
    RoleUnlockManager& unlock = *RoleUnlockManager::instance;
    unlock.SetUnlockUI(Bind(hero, &HeroManager::UnlockCharater_Coin),
                       Bind(hero, &HeroManager::UnlockCharater_AD));
    unlock.moneyText->SetNumber(hero.UnlockMoney);
}

}  // namespace

// Picks the furthest open stage. With indices 0 to 2 open and the rest locked, index 3 makes
// button 2 choose its stage; index 4 then asks button 3, which is locked and ignores it.
void UIManager::ChooseLevel_Start() {
    for (std::size_t i = 0; i < levelButton.size(); ++i) {
        levelButton[i]->Object().Show();
        // A locked stage ignores the choice.
        if (i > 0 && levelButton[i]->state == LevelButton::Locked) levelButton[i - 1]->ChooseLevel();
    }
    // With no stage locked nothing was chosen, but the start button must not lead into the endless mode.
    if (GameManager::instance->IsEndless()) levelButton.back()->ChooseLevel();

    level99Button->Object().Get<Level99Button>().LoadMessage();
    level99Button->onClick.Set(Bind(*this, &UIManager::ChooseEndlessMode));
}

void UIManager::ChooseEndlessMode() {
    GameManager& game = *GameManager::instance;
    // The check comes before the level and goal change, so a refused press leaves the chosen stage
    // as it was.
    if (!level99Button->Object().Get<Level99Button>().unlock) return game.WarningText(kEndlessLocked.Text());
    game.level = GameManager::kEndlessLevel;
    game.goal = GameManager::kEndlessGoal;
    if (game.HasCheckpoint()) level99Jump->Show();
    // This call toggles the hero choice, so pressing the endless button while the choice is open
    // closes it.
    GameStart_ChooseHero();
}

void UIManager::GameStart_ChooseHero() {
    if (chooseHeroUI->IsActive()) return chooseHeroUI->Hide();
    // Stages count from 1 and buttons from 0, hence the - 1. The button is looked at only when the
    // level matches, and once that stage is cleared the warning no longer appears.
    const bool firstBossAhead = GameManager::instance->level == kFirstBossStage &&
                                levelButton.at(kFirstBossStage - 1)->state != LevelButton::Cleared;
    if (firstBossAhead) return warning->Show();
    OpenHeroChoice();
}

void UIManager::Warning_GotoImprove() {
    warning->Hide();
    ChooseHero();
}

void UIManager::Warning_GameStart() {
    warning->Hide();
    // Opens the choice directly, because GameStart_ChooseHero would find the same stage uncleared
    // and show the warning again.
    OpenHeroChoice();
}

void UIManager::OpenHeroChoice() {
    MusicManager::PlayEffectSound(MusicManager::a_ChooseNormal);
    chooseHeroUI->Show();
    // All avatars are switched on again, since an earlier choice may have left only one showing.
    SetButtonAv();
    chooseBaseUI->Hide();
    heroMessageUI->Hide();
}

void UIManager::GameStart_WaH() {
    PressHero(0, *WaHManager::instance);
}

void UIManager::GameStart_AsH() {
    PressHero(1, *AsHManager::instance);
}

// In this choice Fire is number 2 and the Pharmacist 3, while the hero upgrade pages count them
// the other way round, so the two sets of numbers must not be mixed.
void UIManager::GameStart_FiH() {
    PressHero(2, *FiHManager::instance);
}

void UIManager::GameStart_PhH() {
    PressHero(3, *PhHManager::instance);
}

// A hero in state 0 is offered for unlocking and is not chosen. For the others, a press opens the
// start panel, and a press on any of them while it is open only goes back to the choice.
void UIManager::PressHero(int heroNum, HeroManager& hero) {
    if (hero.state == 0) return OfferUnlock(hero);
    if (gameStartandRelicsUI->IsActive()) return RelicsUI_Exit();

    MusicManager::PlayEffectSound(MusicManager::a_ChooseNormal);
    GameManager& game = *GameManager::instance;
    relicsMessageUI->Hide();
    game.hero = static_cast<GameManager::Hero>(heroNum);
    gameStartandRelicsUI->Show();
    // The buttons go by hero number but the avatars by kAvatarOfHero: choosing hero 2 leaves
    // button picture 2 and avatar 1 active, and turns the other three of each off.
    for (int other = 0; other < std::ssize(kAvatarOfHero); ++other) {
        buttonAv.at(other)->SetActive(other == heroNum);
        game.heroAV.at(kAvatarOfHero[other])->SetActive(other == heroNum);
    }
}

void UIManager::SetButtonAv() {
    SetAllActive(buttonAv, true);
}

void UIManager::ChatChoose_Exit() {
    // While the start panel is open, leaving the choice does nothing; that panel has to be closed
    // first.
    if (gameStartandRelicsUI->IsActive()) return;
    SetButtonAv();
    chooseHeroUI->Hide();
    GameManager& game = *GameManager::instance;
    if (!game.IsEndless()) return;
    game.loadLevel99 = false;  // or the next stage would begin with the endless mode's picks
    // Chooses an ordinary stage again, so the level does not stay on the endless mode after the
    // player has backed out of it.
    ChooseLevel_Start();
}

void UIManager::RelicsUI_Exit() {
    gameStartandRelicsUI->Hide();
    SetButtonAv();
}
