#include "play/soak/campaign/career.h"

#include <fmt/format.h>

#include <stdexcept>

#include "creatures/hero/hero_manager.h"
#include "play/first_steps.h"
#include "play/soak/campaign/errands.h"
#include "play/soak/campaign/hands.h"
#include "play/soak/campaign/run_player.h"
#include "progression/basic_manager.h"
#include "screens/map/level99_button.h"

namespace campaign {
namespace {

using Ending = RunResult::Ending;

constexpr int kMostAttempts = 60;
constexpr int kLossesBeforeReplay = 2;
constexpr int kStagesInAnEvening = 7;
constexpr int kFirstCheckpoint = 10;
constexpr int kEndlessLeavingFloor = 16;

class Career {
public:
    Career(Game& game, Record& record, bool narrate) : game(game), record(record), narrate(narrate) {}

    void Play() {
        LearnTheGame();
        for (int stage = 1; stage <= GameManager::kLastLevel; ++stage) {
            Conquer(stage);
            if (stage == Level99Button::kUnlockingStage) PlayEndless();
            if (stage % kStagesInAnEvening == 0) ComeBackLater();
        }
        for (int attempt = 1; record.endlessFloor <= kFirstCheckpoint; ++attempt) {
            if (attempt > kMostAttempts) throw std::runtime_error("the first checkpoint is out of reach");
            record.endlessFloor = std::max(record.endlessFloor, PlayEndless().floor);
        }
    }

private:
    // The tutorial ends on the first stage's board.
    void LearnTheGame() {
        TapThroughLogin(game);
        BeginTutorial(game);
        for (int step = 0; step < kTutorialSteps; ++step) {
            FollowPointer(game);
        }
        Press(game, "CloseIntroduction");
        AwaitBoard(game);
    }

    void ComeBackLater() {
        game.Restart();
        TapThroughLogin(game);
    }

    void Conquer(int stage) {
        int& attempts = record.attempts.at(stage - 1);
        for (++attempts; PlayStage(stage).ending != Ending::Won; ++attempts) {
            if (attempts == kMostAttempts) throw std::runtime_error(fmt::format("stage {} is a wall", stage));
            if (attempts % kLossesBeforeReplay == 0 && stage > 1) {
                ++record.replays;
                PlayStage(stage - 1);
            }
        }
    }

    RunResult PlayStage(int stage) {
        if (!GameManager::instance->IsRunUnderWay()) {
            PressInList(game, game.Get(fmt::format("Stage{}", stage)));
            Press(game, "StartButton");
            if (game.Find("ReadyButton")) Press(game, "ReadyButton");
            Depart();
        }
        if (GameManager::instance->level != stage) throw std::runtime_error("another stage has begun");
        const RunResult result = Finish(GameManager::kEndlessGoal);
        const bool wonTheGame = stage == GameManager::kLastLevel && result.ending == Ending::Won;
        if (result.sawFinalPanel != wonTheGame) throw std::runtime_error("the final panel is out of place");
        return result;
    }

    RunResult PlayEndless() {
        Press(game, "EndlessButton");
        if (game.Find("StartOverButton")) Press(game, "StartOverButton");
        Depart();
        return Finish(kEndlessLeavingFloor);
    }

    void Depart() {
        Press(game, "WarriorButton");
        WearBestRelics(game);
        Press(game, "GoButton");
        AwaitBoard(game);
    }

    RunResult Finish(int leavingFloor) {
        const int stage = GameManager::instance->level;
        const RunResult result = PlayRun(game, leavingFloor);
        ++record.runs;
        record.deaths += result.ending == Ending::Died;
        record.turns += result.turns;
        if (narrate) Narrate(stage, result);
        CollectEarnings(game);
        GoShopping(game);
        return result;
    }

    static void Narrate(int stage, const RunResult& result) {
        constexpr std::array kEndings{"won", "died", "left"};
        const BasicManager& basic = *BasicManager::instance;
        const HeroManager& warrior = *WaHManager::instance;
        const std::array<int, 4> masteries{basic.normalArmsLevel, basic.remoteArmsLevel, basic.bloodLevel,
                                           basic.hpLevel};
        const std::array<int, 3> skills{warrior.skill1Level, warrior.skill2Level, warrior.skill3Level};
        fmt::print("stage {:2}: {:4} on floor {:2} after {:3} turns, with masteries {} and skills {}\n",
                   stage, kEndings.at(static_cast<int>(result.ending)), result.floor, result.turns,
                   fmt::join(masteries, "/"), fmt::join(skills, "/"));
    }

    Game& game;
    Record& record;
    const bool narrate;
};

}  // namespace

void PlayCareer(Game& game, Record& record, bool narrate) {
    Career(game, record, narrate).Play();
}

}  // namespace campaign
