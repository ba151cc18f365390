// Shows and hides the panels of the home screen and of a run, and takes the player from one to the other.
// It owns no rules of the game. It starts after the login, when the user is known.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Button;
class HeroManager;
class Image;
class LevelButton;
class Relics;
class RelicsList;
class Slider;
class Text;

class UIManager : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    static inline Ref<UIManager> instance;

    // The home screen's panels (home/home_panels.cpp).
    void ChooseHero();
    void ChooseHero_Exit();
    void ChooseWarriorHero();
    void ChooseAssassinHero();
    void ChoosePharmacistHero();
    void ChooseFireHero();
    void SetHeroMessage(int heroNum);
    void ChooseBase();
    void ChooseBase_Exit();
    void SetAchievementUI();
    void CloseAchievementUI();
    void SetSpecialRelicsUI();
    void CloseSpecialRelicsUI();
    void CloseRelicsList();
    void CloseSpecialRelicsList();
    void CloseIntroduceUI();
    void JoinGroup() {}

    // Choosing a stage and a hero (home/hero_choice.cpp).
    void ChooseLevel_Start();
    void GameStart_ChooseHero();
    void Warning_GotoImprove();
    void Warning_GameStart();
    void GameStart_WaH();
    void GameStart_AsH();
    void GameStart_FiH();
    void GameStart_PhH();
    void SetButtonAv();
    void ChatChoose_Exit();
    void RelicsUI_Exit();

    // Into a run and out of it (home/run_passage.cpp).
    void GameStart();
    void SetTransition();
    void SetSkillText(HeroManager& hero);
    void ExitGame();
    void GameRestart();
    void GotoImprove();
    void NextLevel();
    void SetWaHSkillImage();
    void SetAsHSkillImage();
    void SetFiHSkillImage();
    void SetPhHSkillImage();
    void DeleteWaHSkillImage();
    void DeleteAsHSkillImage();
    void DeleteFiHSkillImage();
    void DeletePhHSkillImage();

    // The panels over a run (home/run_panels.cpp). The two values are the stage's and the floor reward's
    // progress, from 0 to 1.
    void GameOverUISet(int money, float sliderValue, float floorSliderValue);
    void GameWinUISet(int money, float sliderValue, float floorSliderValue);
    void ShowCardMessage(const std::string& name, const std::string& message);
    void ChooseSetting_GameUI();
    void ChooseSetting_GameUI_Exit();

    // The home screen and its map.
    Ref<SceneObject> mainUI;
    Ref<SceneObject> map;
    Ref<SceneObject> chooseSign;
    std::vector<Ref<LevelButton>> levelButton;  // stage 1 first
    Ref<Button> level99Button;
    Ref<SceneObject> level99Jump;
    Ref<Button> settingButton;
    Template coinFly;

    // The hero upgrade panel. Its pages: Warrior, Assassin, Pharmacist, Fire.
    Ref<SceneObject> heroMessageUI;
    Objects heroMessage;
    Ref<SceneObject> heroMessageNow;

    // The relic panel.
    std::vector<Ref<Relics>> relics;  // by relic number
    Ref<SceneObject> chooseBaseUI;
    Ref<SceneObject> extractRelicsButton;
    Ref<SceneObject> extractRelicsButton_Rare;
    Ref<SceneObject> achievementUI;
    Ref<SceneObject> specialRelicsUI;
    Ref<Button> normalRelicsButton;
    Ref<Button> specialRelicsButton;
    Ref<SceneObject> relicsListUI;
    Ref<SceneObject> specialRelicsListUI;
    std::vector<Ref<RelicsList>> relicsList;  // by relic number
    Ref<Image> relicsImage;
    Ref<Image> OpenBox_Relics;
    Ref<SceneObject> openBoxEffect;
    Ref<SceneObject> lightEffect;
    Ref<SceneObject> showRelicsMessagePanel;
    Ref<SceneObject> chooseSign_BaseUI;

    // The hero choice. Its buttons: Warrior, Assassin, Fire, Pharmacist.
    Ref<SceneObject> chooseHeroUI;
    Objects buttonAv;
    Ref<SceneObject> gameStartandRelicsUI;
    Ref<SceneObject> relicsMessageUI;
    Ref<SceneObject> warning;

    // Story and introductions.
    Ref<SceneObject> conversationUI;
    Ref<SceneObject> backstoryUI;
    Ref<SceneObject> announcement;
    Ref<SceneObject> introduceUI;
    Ref<SceneObject> introduceLevel99UI;
    Ref<SceneObject> shadow;

    // A run.
    Ref<SceneObject> gamingUI;
    Objects waHSkillImage;
    Objects asHSkillImage;
    Objects fiHSkillImage;
    Objects phHSkillImage;
    Ref<SceneObject> settingUI_GameUI;
    Ref<SceneObject> showCardMessagePanel;
    Ref<SceneObject> reliveSign;

    // A run's results.
    Ref<SceneObject> gameOverUI;
    Ref<SceneObject> gameOverUIBoss;
    Ref<Text> gameoverMoneyText;
    Ref<Text> gameoverLevelText;
    Ref<Text> gameoverFloorText;
    Ref<Slider> gameoverSlider;
    Ref<Slider> gameoverFloorSlider;
    Ref<SceneObject> doubleMoneyButton;
    Ref<SceneObject> gameWinUI;
    Ref<Text> gameWinMoneyText;
    Ref<Text> gameWinFloorText;
    Ref<Slider> gameWinFloorSlider;
    Ref<SceneObject> doubleMoneyButton_Win;
    Ref<SceneObject> finalUI;
    Objects floorRewardButton;
    Objects levelRewardSign;

protected:
    void OnEnable() override;
    void Start() override;

private:
    static void SetAllActive(const Objects& objects, bool active);

    void GrantPrivilegedRelics();
    void ShowHeroPage(int heroNum, HeroManager& hero);
    void ChooseEndlessMode();
    void OpenHeroChoice();
    void PressHero(int heroNum, HeroManager& hero);
    void ShowHeroSkills();
    void CloseRunPanels();
    void OfferFloorReward(float progress);
};
