/*
 * Drives one player through the whole game by pressing the same controls a person would. Play
 * learns the tutorial, wins the stages in order, saves up for a second hero and then tries the
 * endless mode until it gets past the first checkpoint. Every run ends in Finish, which updates
 * the record, collects the earnings and normally goes shopping, so the next run starts stronger.
 * When progress stalls a runtime_error ends the career, and the record keeps what was written
 * until then.
 */
#include "play/soak/campaign/career.h"

#include <fmt/format.h>

#include <stdexcept>

#include "play/first_steps.h"
#include "play/soak/campaign/errands.h"
#include "play/soak/campaign/hands.h"
#include "play/soak/campaign/run_player.h"
#include "progression/basic_manager.h"
#include "screens/map/level99_button.h"

namespace campaign {
namespace {

using Ending = RunResult::Ending;

// Shared by three loops: the attempts at one stage, the runs to afford the second hero and the
// tries at the endless mode.
constexpr int kMostAttempts = 60;
constexpr int kLossesBeforeReplay = 2;
constexpr int kStagesInAnEvening = 7;
constexpr int kBestPayingStage = 38;  // long, and seldom lost
constexpr int kFirstCheckpoint = 10;
// Has to lie above the first checkpoint, or a run could leave before it satisfies the last loop of
// Play.
constexpr int kEndlessLeavingFloor = 16;

class Career {
public:
    Career(Game& game, const Player& player, Record& record) : game(game), player(player), record(record) {}

    void Play(const HeroChoice& secondHero) {
        LearnTheGame();
        for (int stage = 1; stage <= GameManager::kLastLevel; ++stage) {
            Conquer(stage);
            // The floor reached here is dropped, since the record wants only what follows the
            // final panel. Finish still counts the run, its turns and a death.
            if (stage == Level99Button::kUnlockingStage) PlayEndless();
            if (stage % kStagesInAnEvening == 0) ComeBackLater();
        }
        SaveUpFor(secondHero);
        // The record starts at floor 0, so at least one run takes place. Floor 10 is not enough;
        // the loop needs 11 or more.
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
        // Everything after this depends on what the game has saved, so the restarts after stages
        // 7, 14 and so on test loading as well.
        game.Restart();
        TapThroughLogin(game);
    }

    // A player who keeps losing goes back a stage for its coins.
    void Conquer(int stage) {
        int& attempts = record.attempts.at(stage - 1);
        RunResult result = PlayStage(stage);
        record.lowestHealth.at(stage - 1) = result.lowestHealth;
        // The first run is counted as the loop starts. Two losses and a win go 1, 2, 3, with the
        // previous stage replayed once before the third run. Replays add to the total of runs but
        // not to the attempts of either stage.
        for (++attempts; result.ending != Ending::Won; ++attempts) {
            if (attempts == kMostAttempts) throw std::runtime_error(fmt::format("stage {} is a wall", stage));
            if (attempts % kLossesBeforeReplay == 0 && stage > 1) PlayStage(stage - 1);
            result = PlayStage(stage);
        }
    }

    void SaveUpFor(const HeroChoice& wanted) {
        // Keeps Finish from spending the coins this loop is waiting for. It must be cleared again,
        // or later runs would never lead to a purchase.
        savingUp = true;
        for (int runs = 0; GameManager::instance->moneyInGame < wanted.manager->UnlockMoney; ++runs) {
            if (runs == kMostAttempts) throw std::runtime_error("a second hero is out of reach");
            PlayStage(kBestPayingStage);
        }
        savingUp = false;
        UnlockHero(game, wanted);
        // From here on Depart chooses this hero and the shopping is for its skills. Only the
        // address is kept, so the choice must outlive the career.
        hero = &wanted;
        GoShopping(game, *hero);
    }

    RunResult PlayStage(int stage) {
        // The tutorial leaves its board open, so the first attempt at stage 1 skips the menus and
        // plays on from there.
        if (!GameManager::instance->IsRunUnderWay()) {
            PressInList(game, game.Get(fmt::format("Stage{}", stage)));
            Press(game, "StartButton");
            if (game.Find("ReadyButton")) Press(game, "ReadyButton");
            Depart();
        }
        if (GameManager::instance->level != stage) throw std::runtime_error("another stage has begun");
        const RunResult result = Finish(GameManager::kEndlessGoal);
        const bool wonTheGame = stage == GameManager::kLastLevel && result.ending == Ending::Won;
        // Checked in both directions: the panel must appear after a win on the last stage and must
        // not appear after any other run.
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
        // The hero is chosen before the relics, and both before GoButton starts the run.
        Press(game, hero->button);
        WearBestRelics(game);
        Press(game, "GoButton");
        AwaitBoard(game);
    }

    RunResult Finish(int leavingFloor) {
        // Read before the run, so that the narration names the stage on which it began.
        const int stage = GameManager::instance->level;
        const RunResult result = PlayRun(game, player.turnsAhead, leavingFloor);
        ++record.runs;
        record.deaths += result.ending == Ending::Died;
        record.turns += result.turns;
        if (player.narrates) Narrate(stage, result);
        // Comes before the shopping, so that fresh rewards can be spent at once.
        CollectEarnings(game);
        if (!savingUp) GoShopping(game, *hero);
        return result;
    }

    void Narrate(int stage, const RunResult& result) const {
        // Indexed by the value of Ending, so the order has to follow that enumeration.
        constexpr std::array kEndings{"won", "died", "left"};
        const BasicManager& basic = *BasicManager::instance;
        const HeroManager& progress = *hero->manager;
        const std::array<int, 4> masteries{basic.normalArmsLevel, basic.remoteArmsLevel, basic.bloodLevel,
                                           basic.hpLevel};
        const std::array<int, 3> skills{progress.skill1Level, progress.skill2Level, progress.skill3Level};
        fmt::print("stage {:2}: {:4} on floor {:2} after {:3} turns, with masteries {} and skills {}\n",
                   stage, kEndings.at(static_cast<int>(result.ending)), result.floor, result.turns,
                   fmt::join(masteries, "/"), fmt::join(skills, "/"));
    }

    Game& game;
    const Player& player;
    Record& record;
    const HeroChoice* hero = &kWarrior;
    bool savingUp = false;
};

}  // namespace

void PlayCareer(Game& game, const Player& player, const HeroChoice& secondHero, Record& record) {
    Career(game, player, record).Play(secondHero);
}

}  // namespace campaign
