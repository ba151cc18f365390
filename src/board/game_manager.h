// The run controller: everything that a run needs beyond the cards themselves, and the player's purses.
// Each section below names the source file that holds it.
#pragma once

#include <string>
#include <vector>

#include "board/direction.h"
#include "board/input_lock.h"
#include "engine/base/guarded_int.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "framework/ads/admob_manager.h"

class ArmsCards;
class BlankCards;
class BloodCards;
class BoomCard;
class BoxCards;
class BusinessCards;
class Camera;
class Cards;
class CasinoCards;
class CaveCards;
class CoinCards;
class EnemyCards;
class FateCards;
class FlamethrowerCards;
class HeroCard;
class Image;
class PoisonCards;
class RockCards;
class RollCards;
class Slider;
class StabsCards;
class StairsCards;
class Text;

// The cards of one kind that are on the board, oldest first. Cards leave it as they act: loop over a copy.
template <class Kind>
using Registry = std::vector<Ref<Kind>>;

class GameManager : public Component {
public:
    enum class Hero { Warrior, Assassin, Fire, Pharmacist, Fate };

    static constexpr int kTutorialLevel = 0;
    static constexpr int kLastLevel = 40;
    static constexpr int kStagesPerBoss = 4;  // every stage that is a multiple of this ends in a boss
    static constexpr int kEndlessLevel = 99;
    static constexpr int kEndlessGoal = 99999;
    static constexpr int insKeyEnemyRate_Set = 1;
    static constexpr float kBannerSeconds = 2;  // how long levelUpPanel shows

    static inline Ref<GameManager> instance;

    // ---- Login, and a run from its start to its tear-down (run_flow.cpp)

    void EnterGame(std::string id);
    void GameStart();
    void ExitGame_GameManager();
    void ExitGame();
    void InitMap();
    Template InsHero() const;
    // Clears the input lock and every flag that the last run may have left.
    void ResetRunState();
    bool IsEndless() const { return level == kEndlessLevel; }
    // There is a hero, who has neither fallen nor won.
    bool IsRunUnderWay() const;

    std::string uid;
    GuardedInt level;  // the stage
    GuardedInt goal;   // its number of floors
    GuardedInt floor;
    Hero hero = Hero::Warrior;
    bool isInTutorial = false;
    bool isStopUpdateAfter = false;  // the hero is dead
    bool haveRelive_AD = false;
    bool choosingFate = false;
    bool isFirstStepInCave = false;
    bool isLastStepInCave = false;
    bool isGetKey = false;
    int insKeyEnemyRate = insKeyEnemyRate_Set;  // percent chance that a new enemy carries the floor's key
    int dieEnemyCount = 0;                      // on this floor
    Ref<SceneObject> map;

    // ---- Floors (floors.cpp)

    // The stairs were taken.
    void LevelUp();
    void LevelUp_Step2();
    EnemyCards& InsBoss(int num);
    void SetFloorText();

    // ---- Input and the world's turn (turn_loop.cpp)

    void UpdateAfter();
    void SignFollowingEnemy();
    void SetSliding() { isSliding = true; }
    void SwipeUp() { Swipe(Direction::Up); }
    void SwipeDown() { Swipe(Direction::Down); }
    void SwipeLeft() { Swipe(Direction::Left); }
    void SwipeRight() { Swipe(Direction::Right); }
    void UseSkill();
    void UseSecondSkill();
    void Skill1Ready();
    void Skill2Ready();

    InputLock ismoving;
    bool isSliding = false;  // a swipe is being read, so its release is no tap

    // ---- The choice of a new card (board_generator.cpp)

    // A draw from 1 to 100 picks the first category whose threshold it does not pass.
    static inline const GuardedInt probability_Enemy = 30;
    static inline const GuardedInt probability_Arms = probability_Enemy + 20;
    static inline const GuardedInt probability_Potion = probability_Arms + 10;
    static inline const GuardedInt probability_Obstacle = probability_Potion + 15;
    static inline const GuardedInt probability_Building = probability_Obstacle + 10;
    static inline const GuardedInt probability_Blank = probability_Building + 15;

    Cards& InsCards(Vec2 insPos, const Ref<SceneObject>& parent);
    Cards& InsPotionCards(Vec2 insPos, const Ref<SceneObject>& parent);
    Cards& InsObstaclenCards(Vec2 insPos, const Ref<SceneObject>& parent);
    Cards& InsBuildingCards(Vec2 insPos, const Ref<SceneObject>& parent);

    int noEnemyCD = 0;  // draws in a row without an enemy on the board
    int rNum = 0;       // the last draw

    // ---- Spawners, which register the card that they make (spawners.cpp)

    // Any enemy, from its own template: a boss, a chest's monster, what another enemy leaves or summons.
    EnemyCards& SpawnEnemy(const Template& enemy, Vec2 insPos);
    EnemyCards& InsEnemyCards(Vec2 insPos, const Ref<SceneObject>& parent);
    ArmsCards& InsArmsCards(Vec2 insPos, const Ref<SceneObject>& parent);
    BloodCards& InsBloodCards(Vec2 insPos, const Ref<SceneObject>& parent);
    PoisonCards& InsPoisonCards(Vec2 insPos, const Ref<SceneObject>& parent);
    StabsCards& InsStabsCards(Vec2 insPos, const Ref<SceneObject>& parent);
    FlamethrowerCards& InsFlamethrowerCards(Vec2 insPos, const Ref<SceneObject>& parent);
    RockCards& InsRockCards(Vec2 insPos, const Ref<SceneObject>& parent);
    BoomCard& InsBoomCards(Vec2 insPos, const Ref<SceneObject>& parent);
    FateCards& InsFateCards(Vec2 insPos, const Ref<SceneObject>& parent);
    BusinessCards& InsBusinessCards(Vec2 insPos, const Ref<SceneObject>& parent);
    RollCards& InsRollCards(Vec2 insPos, const Ref<SceneObject>& parent);
    BoxCards& InsBoxCards(Vec2 insPos, const Ref<SceneObject>& parent);
    CasinoCards& InsCasinoCards(Vec2 insPos, const Ref<SceneObject>& parent);
    CaveCards& InsCaveCards(Vec2 insPos, const Ref<SceneObject>& parent);
    BlankCards& InsBlankCards(Vec2 insPos, const Ref<SceneObject>& parent);
    CoinCards& InsCoinCards(Vec2 insPos, const Ref<SceneObject>& parent);
    StairsCards& InsStairCards(Vec2 insPos, const Ref<SceneObject>& parent);
    void CardsClear();

    Registry<EnemyCards> enemyCards;
    Registry<BloodCards> bloodCards;
    Registry<PoisonCards> poisonCards;
    Registry<ArmsCards> armsCards;
    Registry<StabsCards> stabsCards;
    Registry<FlamethrowerCards> flamethrowerCards;
    Registry<BoomCard> boomCards;
    Registry<RockCards> rockCards;
    Registry<BoxCards> boxCards;
    Registry<FateCards> fateCards;
    Registry<RollCards> rollCards;
    Registry<BusinessCards> businessCards;
    Registry<CasinoCards> casinoCards;
    Registry<CaveCards> caveCards;
    Registry<CoinCards> coinCards;
    Registry<BlankCards> blankCards;
    Registry<StairsCards> stairsCards;

    // Calls `visit` with each of the registries.
    void ForEachRegistry(auto visit) {
        [&visit](auto&... registry) {
            (visit(registry), ...);
        }(enemyCards, bloodCards, poisonCards, armsCards, stabsCards, flamethrowerCards, boomCards, rockCards,
          boxCards, fateCards, rollCards, businessCards, casinoCards, caveCards, coinCards, blankCards,
          stairsCards);
    }

    // ---- The board as the probe sees it, column by column (board_queries.cpp)

    // Sixteen entries; null for an empty cell.
    static std::vector<Cards*> GetAllCards();
    static std::vector<EnemyCards*> GetAllEnemy();
    static std::vector<ArmsCards*> GetAllArms();
    static std::vector<PoisonCards*> GetAllPoison();
    static std::vector<BloodCards*> GetAllBlood();
    static std::vector<FlamethrowerCards*> GetAllFlamethrower();
    // Shuffles the cards among their cells.
    static std::vector<Cards*> RandomSortList(std::vector<Cards*> allCards);

    // ---- Death, victory and what they pay (run_results.cpp)

    // The hero has died. Further calls for the same death do nothing.
    void GameOver();
    // No revival: the run is lost.
    void GameOver_2();
    void GameOver_3();
    // The stage is won.
    void Clear();
    void AD_DoubleMoney_GameOver();
    void AD_DoubleMoney_GameWin();
    void DoubleMoney_GameOver(AdmobManager::AdReason ad, bool success);
    void DoubleMoney_GameWin(AdmobManager::AdReason ad, bool success);

    // ---- Purses and short messages (purses.cpp)

    void ModifymoneyInGame(int money);
    void ModifymoneyInLevel(int money);
    void ModifyDiamondInGame(int diamondCount);
    void ModifMoneyLevel99(int money);
    void SetDiamond(int diamondNum) { ModifyDiamondInGame(diamondNum); }
    int GetDiamond() const { return diamond; }
    // Each pays and returns true, or returns false when the purse holds too little.
    bool PayInGame(int money);
    bool PayInLevel(int money);
    bool PayMoneyLevel99(int money);
    bool PayWithDiamond(int diamonds);
    // The run's purse.
    void AddMoney(int addMoney);
    void LostMoney(int lostMoney);
    // The coins kept between runs.
    void AddMoneyInGame(int money) { ModifymoneyInGame(SaturatingAdd(moneyInGame, money)); }

    void NotEnoughMoneyText();
    void NotEnoughDiamondText();
    void WarningText(std::string text);
    void LogMessage(std::string text);

    GuardedInt moneyInGame;   // coins kept between runs
    GuardedInt moneyInLevel;  // coins, or gems, of this run
    GuardedInt diamond;
    GuardedInt moneyLevel99;  // gems

    // ---- The endless mode (endless_run.cpp)

    bool HasCheckpoint() const;
    // The floor from which a run may resume; 0 without a checkpoint.
    int Checkpoint() const;
    void Level99_Start();
    void SaveLevel99();
    // Opens a strengthening panel, which locks the board for as long as it is there.
    void OfferStrengthening();

    bool loadLevel99 = false;  // the coming run resumes at the checkpoint
    int strengthenCount = 0;   // picks still owed in a row

    // ---- The tutorial's board (tutorial_run.cpp)

    void Tutorial();
    void GameStart_Tutorial();
    void ActiveNextTutorialPrefab();
    Cards& InsBlankCards_Tutorial(Vec2 insPos, const Ref<SceneObject>& parent);
    // Shows text `tutorialNum`; the second also moves on to the next.
    void ShowTutorialText();
    void AdvanceTutorialText();
    Sequence TuAnim();
    Sequence TutorialUpAnim();

    std::vector<Template> tutorialPrefabs;
    Template blankCard_Tutorial;
    std::vector<Ref<Cards>> nextTutorialPrefabs;  // the scripted path
    int tutorialListNum = 0;
    std::vector<std::string> tutorialString;
    int tutorialNum = 0;
    Ref<SceneObject> tutorialShadow;
    Ref<SceneObject> tutorialMessage;
    Ref<Text> tutorialText;

    // ---- The buildings' panels, and the card whose panel is open

    Ref<SceneObject> shop;
    Ref<Text> shopMoneyText;
    Ref<SceneObject> fateShop;
    Ref<SceneObject> casino;
    Ref<SceneObject> cave;
    Ref<BusinessCards> businessNow;
    Ref<FateCards> fateNow;
    Ref<CasinoCards> casinoNow;
    Ref<CaveCards> caveNow;

    // ---- Given by the scene: parents and templates

    Ref<SceneObject> heroPrefabs;
    Ref<SceneObject> otherPrefabs;
    Ref<SceneObject> mapPrefabs;
    Ref<SceneObject> cavePrefabs;
    Ref<SceneObject> outCavePrefabs;

    std::vector<Template> heroCards;  // assassin, fate, fire, pharmacist, warrior
    std::vector<Template> bossCards;  // of stages 4, 8, ... 40
    std::vector<Template> maps;
    Template bloodCard;
    Template poisonCard;
    Template stabsCard;
    Template stabsTwoCard;
    Template stabsHandVCard;
    Template flamethrowerCard;
    Template flamethrowerTwoCard;
    Template flamethrowerHandVCard;
    Template boomCard;
    Template boxCard;
    Template rollCard;
    Template fateCard;
    Template businessCard;
    Template casinoCard;
    Template caveCard;
    Template rockCard;
    Template blankCard;
    Template coinCard;
    Template coinLevel99;
    Template stairCard;
    Template stairCard_Goddess;
    Template coinFly;
    Template showMessage;
    Template notEnoughMoney;
    Template strengthenUI;

    // ---- Given by the scene: the run's display

    Ref<Text> lvText;
    Ref<Text> floorText;
    Ref<Slider> levelSlider;
    Ref<SceneObject> levelUpPanel;
    Ref<Text> levelUpText;
    Ref<Text> moneyInGameText;
    Ref<Text> moneyInLevelText;
    Ref<Text> diamondText;
    Ref<Text> moneyLevel99Text;
    Ref<SceneObject> coinImage;
    Ref<SceneObject> coinImage_Level99;
    Ref<SceneObject> strengthenMessageButton;
    Ref<SceneObject> sealSign;
    Ref<SceneObject> followEnemySign;
    std::vector<Ref<SceneObject>> heroAV;  // assassin, fire, pharmacist, warrior

    Ref<Text> skillCDText;
    Ref<Text> secondSkillCDText;
    Ref<Image> skillCDProgressBar;  // its fillAmount is the share still to wait
    Ref<Image> secondSkillCDProgressBar;
    Ref<SceneObject> skillToWhite;
    Ref<SceneObject> secondSkillToWhite;
    Ref<SceneObject> skillReady;
    Ref<SceneObject> secondSkillReady;
    Ref<Text> skill1NameText;
    Ref<Text> skill2NameText;
    Ref<Text> skill3NameText;
    Ref<Text> skill4NameText;
    Ref<Text> skill1LevelText;
    Ref<Text> skill2LevelText;
    Ref<Text> skill3LevelText;
    Ref<Text> skill4LevelText;
    std::string skill1Message;
    std::string skill2Message;
    std::string skill3Message;
    std::string skill4Message;

    Ref<SceneObject> relicsBox_GameUI;
    Ref<SceneObject> relicsBox2_GameUI;
    Ref<SceneObject> relicsBox3_GameUI;
    Ref<Image> relicsImage_GameUI;
    Ref<Image> relicsImage2_GameUI;
    Ref<Image> relicsImage3_GameUI;

    // ---- Given by the scene: the screens around a run

    Ref<SceneObject> gameScripts;  // holds the managers of the user's saved values
    Ref<SceneObject> Logo_Open;
    Ref<SceneObject> transition;
    Ref<SceneObject> logo_Transition;
    Ref<SceneObject> mainUI;
    Ref<SceneObject> GameWinTransfer;
    Ref<SceneObject> gameoverUI_Level99;
    Ref<SceneObject> BaseButton;
    Ref<Camera> myCamera;

protected:
    void Awake() override { instance = this; }
    void Start() override;
    void OnQuit() override;

private:
    // How far the end of the run has come; each step is taken once.
    enum class Outcome { Open, Lost, Won, Banked, Doubled };

    void Update() override;
    void LateUpdate() override;

    void FrameCamera();
    Sequence StartBuffer();
    void ShowSkillsCharged(HeroCard& heroCard);
    void CloseRunPanels();

    void LeaveTutorialBoard();
    Sequence LevelUpAnim();
    static Cell RandomCell();
    void FillBoard();
    static void DiscardCardsUnder(const SceneObject& parent);
    void GrantFloorBonuses();
    void ResetKeyChance();
    void ShowFloor();

    Sequence Moving();
    void Swipe(Direction direction);
    void Cast(void (HeroCard::*skill)());

    Cards* DrawCard(Vec2 insPos, const Ref<SceneObject>& parent);
    int Draw(int lowest, int highest);

    bool Decide(Outcome ending);
    Sequence GameOverAnim();
    Sequence GameOverAnim_Level99();
    float StageProgress() const;
    void BankRun();
    void BankLostRun();
    void OfferDouble(void (GameManager::*pay)(AdmobManager::AdReason, bool));
    void PayDouble(Text& moneyText, SceneObject& button);

    void LoadPurses();
    void ShrinkRunPurseText();

    void BeginEndlessRun();
    void OfferResumePicks();
    void ReachEndlessFloor();

    Outcome outcome = Outcome::Open;
    SequenceHandle release;
};
