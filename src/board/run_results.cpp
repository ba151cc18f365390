// How a run ends: the revive offer, the game over, the stage won, and what each pays.
#include "board/game_manager.h"
#include "board/music_manager.h"
#include "creatures/hero/hero_card.h"
#include "engine/ui/text.h"
#include "framework/events/notice_tool.h"
#include "framework/language/local_module.h"
#include "framework/language/tr.h"
#include "progression/achievement_manager.h"
#include "progression/floor_reward_manager.h"
#include "screens/map/level_button.h"
#include "screens/results/level99_gameover.h"
#include "screens/ui_manager.h"
#include "tables/frame_data.h"

using RVGame::LocalModule;

namespace {

constexpr float kDeathSeconds = 1.5f;

constexpr Tr kFloorRewardCount{"楼层奖励{0}/{1}", "樓層獎勵{0} /{1}", "Floor reward{0}/{1}"};
constexpr Tr kFloorRewardDue{"可领取", "可領取", "Can receive"};

// The floor reward, as both result panels show it.
struct FloorReward {
    // Both numbers are read once, when the object is made, so the text, the signs and the progress
    // bar of a panel agree.
    int count = FloorRewardManager::instace->GetFloorReward();
    int goal = FloorRewardManager::instace->GetFloorRewardGoal();

    bool IsDue() const { return count >= goal; }
    // 3 of 4 gives 0.75. Nothing caps it here, so a count above the goal gives more than 1. The
    // goal must not be 0.
    float Progress() const { return static_cast<float>(count) / static_cast<float>(goal); }

    void Show(Text& line, std::string counting, std::string due) const {
        line.SetText(IsDue() ? std::move(due) : std::move(counting));
        for (const Ref<SceneObject>& sign : UIManager::instance->levelRewardSign) {
            // Set both ways, so a sign left on by an earlier result goes off again when no reward
            // is due.
            sign->SetActive(IsDue());
        }
    }
};

// A row of the text table, followed by "count/goal".
std::string Tally(const std::string& key, int count, int goal) {
    return LocalModule::Local(key) + Format("{0}/{1}", count, goal);
}

LevelButton& StageButton(int level) {
    // Stages count from 1 and buttons from 0; at() throws for a stage without a button.
    return *UIManager::instance->levelButton.at(level - 1);
}

void ShowHeroDeath() {
    const HeroCard& hero = *HeroCard::instance;
    MusicManager::PlayEffectSound(MusicManager::a_HeroDie);
    hero.other->Hide();
    hero.ShowDisappearEffect();
    hero.role->Hide();
    hero.heroDie->Show();
}

}  // namespace

void GameManager::GameOver() {
    if (!IsRunUnderWay()) return;
    // Either may have been opened during the move that turned out fatal.
    UIManager::instance->settingUI_GameUI->Hide();
    UIManager::instance->showCardMessagePanel->Hide();
    // The revive is offered once a run: with haveRelive_AD set, the death goes straight on to the
    // loss. ResetRunState clears the flag.
    if (haveRelive_AD) return GameOver_2();

    // Makes IsRunUnderWay false, so a further fatal hit cannot open a second offer. The outcome
    // stays Open until GameOver_3 decides it.
    isStopUpdateAfter = true;
    ismoving.Hold(InputLock::Death);
    RVFramework::NoticeTool::Broadcast(NoticeEnum::FRAME_ADD, {FrameEnum::UI_Relive});
}

void GameManager::GameOver_2() {
    isStopUpdateAfter = true;
    GameOver_3();
}

void GameManager::GameOver_3() {
    // A repeated call ends here, so a run adds one failure and starts one death animation at most.
    if (!Decide(Outcome::Lost)) return;
    if (IsEndless()) {
        StartSequence(GameOverAnim_Level99());
    } else {
        AchievementManager::instance->AddFailCount(1);
        StartSequence(GameOverAnim());
    }
}

// A run ends once, and only while there is one.
bool GameManager::Decide(Outcome ending) {
    // The outcome goes from Open to Won or Lost, then to Banked and at last to Doubled. Decide,
    // OnQuit and PayDouble test it before they act, which keeps a run from being counted or paid
    // twice.
    if (outcome != Outcome::Open || !HeroCard::instance) return false;
    outcome = ending;
    ismoving.Hold(InputLock::Result);
    return true;
}

Sequence GameManager::GameOverAnim() {
    ShowHeroDeath();
    co_await Seconds(kDeathSeconds);

    UIManager& ui = *UIManager::instance;
    const FloorReward reward;
    ui.gameOverUIBoss->Hide();
    reward.Show(*ui.gameoverFloorText, Tally("楼层奖励", reward.count, reward.goal),
                LocalModule::Local("可领取"));
    // The floor the hero died on is not counted: dying on floor 4 with a goal of 10 shows 3/10.
    ui.gameoverLevelText->SetText(Tally("关卡进度", floor - 1, goal));
    ui.GameOverUISet(moneyInLevel, StageProgress(), reward.Progress());
    // Until this line the outcome is still Lost, which tells OnQuit that the coins have yet to be
    // banked.
    BankLostRun();
}

// Gems are in their purse from the moment they are picked up, so there is nothing to bank.
Sequence GameManager::GameOverAnim_Level99() {
    ShowHeroDeath();
    co_await Seconds(kDeathSeconds);
    gameoverUI_Level99->Show();
    gameoverUI_Level99->Get<Level99_Gameover>().InitMessage();
}

void GameManager::Clear() {
    if (!Decide(Outcome::Won)) return;
    UIManager& ui = *UIManager::instance;
    // The hero is sure to exist here, since Decide refuses an ending without one.
    HeroCard::instance->Object().Hide();
    if (level == kLastLevel) ui.finalUI->Show();
    MusicManager::PlayEffectSound(MusicManager::a_GameWinBgm);
    MusicManager::PlayEffectSound(MusicManager::a_GameWin);

    const FloorReward reward;
    reward.Show(*ui.gameWinFloorText, kFloorRewardCount.Format(reward.count, reward.goal),
                kFloorRewardDue.Text());
    ui.GameWinUISet(moneyInLevel, StageProgress(), reward.Progress());
    BankRun();
    AchievementManager::instance->AddWinCount(1);
    StageButton(level).LevelClear();
    // The last stage has no button after it to unlock.
    if (level < kLastLevel) StageButton(level + 1).UnLock();
}

float GameManager::StageProgress() const {
    // Both sides are converted first, as whole-number division would give 0 for 3 of 10.
    return static_cast<float>(floor - 1) / static_cast<float>(goal);
}

void GameManager::BankRun() {
    // Banked is also the state in which PayDouble agrees to pay.
    outcome = Outcome::Banked;
    AddMoneyInGame(moneyInLevel);
    AchievementManager::instance->AddCoinCount(moneyInLevel);
}

void GameManager::BankLostRun() {
    StageButton(level).SetSliderValue(StageProgress());
    BankRun();
}

// A run that is won or lost counts, even if the player does not wait for its result panel.
void GameManager::OnQuit() {
    // Clear returns at once if the win has already been decided, so quitting later on the result
    // panel pays nothing more.
    if (GameWinTransfer->IsShown()) return Clear();
    // isStopUpdateAfter marks a death, even one whose revive offer is still unanswered. Endless
    // runs have no coins to bank.
    if (!isStopUpdateAfter || IsEndless()) return;
    GameOver_3();
    // GameOverAnim would bank only after its wait, which is too late when quitting. If it has
    // banked already, the outcome is no longer Lost and this is skipped.
    if (outcome == Outcome::Lost) BankLostRun();
}

void GameManager::AD_DoubleMoney_GameOver() {
    OfferDouble(&GameManager::DoubleMoney_GameOver);
}

void GameManager::AD_DoubleMoney_GameWin() {
    OfferDouble(&GameManager::DoubleMoney_GameWin);
}

// The ad manager is handed the member function to call with the result, so each panel pays into
// its own text and button.
void GameManager::OfferDouble(void (GameManager::*pay)(AdmobManager::AdReason, bool)) {
    AdmobManager::Instance()->ShowRewardAd(AdmobManager::AdReason::GameOverDoubleMoney, *this, pay);
}

void GameManager::DoubleMoney_GameOver(AdmobManager::AdReason, bool success) {
    const UIManager& ui = *UIManager::instance;
    // Without success nothing is paid, and the outcome stays Banked, so a later ad can still pay.
    if (success) PayDouble(*ui.gameoverMoneyText, *ui.doubleMoneyButton);
}

void GameManager::DoubleMoney_GameWin(AdmobManager::AdReason, bool success) {
    const UIManager& ui = *UIManager::instance;
    if (success) PayDouble(*ui.gameWinMoneyText, *ui.doubleMoneyButton_Win);
}

// Twice the run's coins, on top of those that were banked.
void GameManager::PayDouble(Text& moneyText, SceneObject& button) {
    // Refuses a second payment, since the first one moves the outcome on to Doubled.
    if (outcome != Outcome::Banked) return;
    outcome = Outcome::Doubled;
    // A run of 50 coins has 50 banked; the bonus is 100 and the label reads +150. This relies on
    // moneyInLevel still holding the run's coins after banking.
    const int bonus = SaturatingAdd(moneyInLevel, moneyInLevel);
    moneyText.SetText(Format("+{0}", SaturatingAdd(moneyInLevel, bonus)));
    AddMoneyInGame(bonus);
    AchievementManager::instance->AddCoinCount(moneyInLevel);
    button.Hide();
}
