// The login, and a run from its start to its tear-down.
#include <algorithm>

#include "board/cards/cards.h"
#include "board/effects/run_scoped.h"
#include "board/game_manager.h"
#include "board/music_manager.h"
#include "board/regions.h"
#include "creatures/hero/hero_card.h"
#include "engine/input/input.h"
#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/ports/random.h"
#include "engine/ports/settings.h"
#include "engine/scene/application.h"
#include "engine/scene/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "framework/events/notice_ui.h"
#include "screens/ui_manager.h"

namespace {

constexpr float kStartBufferSeconds = 0.15f;
constexpr int kDeveloperGrant = 999'999'999;
constexpr float kSquatCameraSize = 2.79f;
constexpr Vec3 kSquatCameraPosition{0, 0.36f, -10};
// Where each kind of hero lies in `heroCards`.
constexpr std::array kHeroTemplateIndex{4, 0, 2, 3, 1};

}  // namespace

void GameManager::Start() {
    RVGame::NoticeUI::RegisterNotice(RVGame::NoticeID::EXITGAME, this, &GameManager::ExitGame);
    // ShrinkRunPurseText moves by a fixed amount at each Update, so its speed depends on this
    // rate.
    CurrentPorts().device.SetFrameRate(kStepsPerSecond);
    FrameCamera();
}

// Screens at least twice as high as they are wide keep the scene's own framing.
void GameManager::FrameCamera() {
    const Vec2 screen = CurrentPorts().device.ScreenSize();
    // A screen of 1080 by 1920 falls short of 2160 and gets the other camera; one of 1080 by 2160
    // keeps the scene's own.
    if (screen.y >= 2 * screen.x) return;
    myCamera->orthographicSize = kSquatCameraSize;
    myCamera->Object().SetPosition(kSquatCameraPosition);
}

void GameManager::Update() {
    ShrinkRunPurseText();
    // The grant works only with the setting on. It is saved with the purses, so it outlasts the
    // session.
    if (Input::KeyDown(KeyCode::A) && CurrentPorts().settings.Flag("developerKeys")) {
        ModifymoneyInGame(kDeveloperGrant);
        ModifMoneyLevel99(kDeveloperGrant);
    }
}

void GameManager::ExitGame() {
    Application::Quit();
}

void GameManager::EnterGame(std::string id) {
    // Must be set before LoadPurses, which looks the player up by it.
    uid = std::move(id);
    ModifymoneyInLevel(0);
    LoadPurses();
    gameScripts->Show();
    if (Logo_Open) Logo_Open->Show();  // it plays once and destroys itself
}

void GameManager::GameStart() {
    // The tutorial has a start of its own and skips everything below.
    if (level == kTutorialLevel) return GameStart_Tutorial();
    InitMap();
    ResetRunState();
    floor = 1;
    coinImage->SetActive(!IsEndless());
    coinImage_Level99->SetActive(IsEndless());
    strengthenMessageButton->SetActive(IsEndless());
    if (IsEndless()) BeginEndlessRun();
    ShowFloor();
    ModifymoneyInLevel(0);

    const Cell start = RandomCell();
    if (const Template heroCard = InsHero()) {
        Instantiate(heroCard, Vec3(Cards::GridToWorld(start), 0), heroPrefabs.Get());
    }
    FillBoard();
    StartSequence(StartBuffer());
}

bool GameManager::IsRunUnderWay() const {
    // False from the moment GameOver sets isStopUpdateAfter or Decide takes the Result lock, which
    // keeps GameOver from handling the same death twice.
    return HeroCard::instance && !isStopUpdateAfter && !ismoving.IsHeldBy(InputLock::Result);
}

void GameManager::ResetRunState() {
    // Drops the locks left from the last run, the Result lock among them, which would make
    // IsRunUnderWay false for the new one.
    ismoving.ReleaseAll();
    outcome = Outcome::Open;
    choosingFate = false;
    isStopUpdateAfter = false;
    isInTutorial = false;
    isFirstStepInCave = false;
    isLastStepInCave = false;
    isGetKey = false;
    haveRelive_AD = false;
    ResetKeyChance();
}

// The cards' own first steps have run by the end of it.
Sequence GameManager::StartBuffer() {
    co_await Seconds(kStartBufferSeconds);
    // The hero is reached through its instance only after the wait, so the sequence must not
    // outlive the run; ExitGame_GameManager stops it first.
    HeroCard::instance->Unsealing();
    SignFollowingEnemy();
    // The picks are offered only if something still holds the Start lock by now.
    if (ismoving.IsHeldBy(InputLock::Start)) OfferResumePicks();
}

void GameManager::InitMap() {
    // Stages 1 to 8 give band 0 and stage 9 gives band 1, while an endless run draws one of the
    // five regions. Map and music share the band, so maps needs an entry for every region.
    const int band = IsEndless() ? Random::Int(0, kLastRegion) : RegionOfStage(level);
    map = Instantiate(maps.at(band), mapPrefabs->Position(), mapPrefabs.Get());
    MusicManager::Music_Map(band);
}

Template GameManager::InsHero() const {
    // The table turns a hero's kind into a place in heroCards: kind 0 takes entry 4 and kind 1
    // takes entry 0. The cast makes a negative kind a huge number, so the single comparison
    // catches both ends, and an unknown kind yields an empty template.
    const auto kind = static_cast<std::size_t>(hero);
    return kind < kHeroTemplateIndex.size() ? heroCards.at(kHeroTemplateIndex[kind]) : Template{};
}

void GameManager::ExitGame_GameManager() {
    // Comes first, so that no waiting sequence wakes up in the middle of the tear-down and reaches
    // for a hero or a panel that is gone.
    StopAllSequences();
    // Reads the hero's own cooldowns, so it has to run before the cards are discarded.
    if (HeroCard::instance) ShowSkillsCharged(*HeroCard::instance);
    if (map) map->Destroy();
    DiscardCardsUnder(*heroPrefabs);
    DiscardCardsUnder(*otherPrefabs);
    DiscardCardsUnder(*cavePrefabs);
    CardsClear();
    CloseRunPanels();
    RunScoped::DestroyAll();
    if (IsEndless()) RVGame::NoticeUI::Broadcast(RVGame::NoticeID::CLEARSTRENGTHENMESSAGE);

    ismoving.ReleaseAll();
    // Back to Open, because Decide accepts an ending only from there.
    outcome = Outcome::Open;
    loadLevel99 = false;
    floor = 1;
    ModifymoneyInLevel(0);
    moneyInGameText->SetNumber(moneyInGame);
}

void GameManager::ShowSkillsCharged(HeroCard& heroCard) {
    // The counters are set to their full values first, and the labels then copy the counters.
    heroCard.skillCD = heroCard.skillCD_Set;
    heroCard.secondSkillCD = heroCard.skill2CD_Set;
    skillCDText->SetNumber(heroCard.skillCD);
    secondSkillCDText->SetNumber(heroCard.secondSkillCD);
}

// Whatever the run has left open must not greet the next one.
void GameManager::CloseRunPanels() {
    const UIManager& ui = *UIManager::instance;
    // These panels are only hidden and stay available for the next run.
    for (const Ref<SceneObject>& panel :
         {followEnemySign, sealSign, skillToWhite, secondSkillToWhite, levelUpPanel, shop, GameWinTransfer,
          gameoverUI_Level99, ui.showCardMessagePanel, ui.reliveSign, ui.introduceLevel99UI}) {
        panel->Hide();
    }
    // These three are destroyed instead of hidden, and any of them may be unset, hence the test.
    for (const Ref<SceneObject>& panel : {fateShop, casino, cave}) {
        if (panel) panel->DestroyNow();
    }
}
