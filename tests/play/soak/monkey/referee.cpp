/*
 * Judges a running game after each step and stops it with a Violation at the first broken rule.
 * Watch first settles which world and which run it is looking at, because the later checks compare
 * the game with what was noted when that run began. The checks of the board, the fighters and the
 * ending apply only while a hero exists. Progress noted along the way moves lastProgress forward,
 * and the dead-end check near the end of each step measures from there. What the player got to see
 * is added to the shared tally.
 */
#include "play/soak/monkey/referee.h"

#include <fmt/format.h>

#include "board/game_manager.h"
#include "creatures/enemies/enemy_cards.h"
#include "creatures/hero/hero_card.h"
#include "engine/ui/text.h"
#include "play/board_invariants.h"
#include "play/flaws.h"
#include "play/sight.h"
#include "play/soak/monkey/scenario.h"
#include "play/soak/monkey/situation.h"
#include "progression/achievement_manager.h"

namespace {

// The shorter limit only makes IsStalled true, which leaves the player four times as long again to
// find a way out before the longer one throws.
constexpr int kStallSteps = 20 * kStepsPerSecond;
constexpr int kDeadEndSteps = 100 * kStepsPerSecond;
constexpr int kStepsBetweenLooksAtTheMap = 20;
constexpr int kStepsBetweenPictures = 1000;

void Require(bool holds, const char* otherwise) {
    if (!holds) throw Violation(otherwise);
}

// Whether `flag` has just been raised.
bool Rises(bool& flag, bool now) {
    // The exchange runs before `now` is tested, so the flag also falls back to false and can rise
    // again later.
    return !std::exchange(flag, now) && now;
}

}  // namespace

void Referee::Watch() {
    ++step;
    CheckLog();
    NoteNewWorld();
    NoteRunBoundary();
    if (inRun) {
        CheckBoard();
        CheckFighters();
        CheckEnding();
        CountPlay();
    }
    CheckWayForward();
    CheckPicture();
}

bool Referee::IsStalled() const {
    return step - lastProgress > kStallSteps;
}

Referee::Counters Referee::ReadCounters() {
    const AchievementManager& counted = *AchievementManager::instance;
    return {.wins = counted.winCount, .losses = counted.failCount, .coins = counted.coinCount};
}

// An ad that is told to fail is reported as an error, in the scripted service's own words.
void Referee::CheckLog() {
    // Taking the whole list out means that an error is judged once and not again at the next step.
    for (const std::string& error : std::exchange(game.log.errors, {})) {
        if (error.find("scripted") == std::string::npos) throw Violation("an error in the log: " + error);
        ++tally["adFailures"];
    }
    for (const std::string& warning : std::exchange(game.log.warnings, {})) {
        if (warning.starts_with("广告播放超时")) ++tally["adTimeouts"];
    }
    game.log.notes.clear();
    game.audio.effects.clear();
}

void Referee::NoteNewWorld() {
    // While the kept root is valid the world is the same. Once it is gone, the leftovers, the run
    // and the progress mark all start afresh, so nothing is compared across worlds.
    if (root) return;
    root = game.world->Root();
    leftovers = {};
    run = {};
    inRun = false;
    lastProgress = step;
}

void Referee::NoteRunBoundary() {
    // The hero is compared as well as the flag, so a run that follows another with no heroless
    // step between them still counts as new.
    if (inRun == IsInRun() && run.hero == HeroCard::instance) return;
    inRun = IsInRun();
    run = {.hero = HeroCard::instance};
    lastProgress = step;
    if (const std::string pile = leftovers.Census(*root, step); !pile.empty()) {
        throw Violation("objects pile up from run to run: " + pile);
    }
    if (!inRun) return;

    const GameManager& manager = *GameManager::instance;
    // These counters go on from run to run, so CheckEnding works with the difference from this
    // snapshot.
    run.before = ReadCounters();
    run.floor = manager.floor;
    ++tally["runs"];
    ++tally[fmt::format("heroes/{}", NameOf(manager.hero))];
    ++tally[fmt::format("stages/{}", static_cast<int>(manager.level))];
    if (manager.IsEndless()) ++tally[manager.floor > 1 ? "endlessResumed" : "endlessFromTheStart"];
}

void Referee::CheckBoard() {
    Require(!IsAtHome(), "a hero is on the home screen");
    if (const std::string fault = BoardFault(); !fault.empty()) throw Violation(fault);

    const SceneObject* panel = PanelOverBoard();
    if (panel && IsBoardOpen()) throw Violation("the board takes input under " + PathOf(*panel));
    // A panel that stays open is counted once. CheckFighters reads run.panel in the same step, so
    // this has to come first.
    if (std::exchange(run.panel, panel) != panel && panel) ++tally["panels/" + panel->name];
}

void Referee::CheckFighters() {
    const GameManager& manager = *GameManager::instance;
    const HeroCard& hero = *run.hero;
    const bool playing =
        manager.ismoving.IsHeldBy(InputLock::Turn) || manager.ismoving.IsHeldBy(InputLock::Skill);
    // At rest the hero may gain health but not lose it. A fall from 12 to 9 between two steps at
    // rest throws; with a turn between them the mark was reset to 0, and 9 passes.
    const bool atRest = IsBoardOpen() || (run.panel && !playing);
    Require(!atRest || hero.hp >= run.hpAtRest, "the hero is wounded after the turn has ended");
    run.hpAtRest = atRest ? hero.hp : 0;
    if (!IsBoardOpen() || hero.maxHp == 0) return;

    Require(hero.hp <= hero.maxHp && hero.attackPower >= 0, "the hero's numbers are out of range");
    Require(hero.hpText->GetText() == fmt::format("{}/{}", hero.hp, hero.maxHp), "the hero's label is stale");
    for (const Ref<EnemyCards>& enemy : manager.enemyCards) {
        if (enemy->maxHP == 0) continue;  // before its first step
        Require(enemy->hp > 0, "a dead enemy stays on the board");
        Require(enemy->hpText->GetText() == std::to_string(enemy->hp), "an enemy's label is stale");
    }
}

void Referee::CheckPicture() {
    if (step % kStepsBetweenPictures != 0) return;
    const std::vector<std::string> flaws = FindFlaws(game);
    if (!flaws.empty()) throw Violation(flaws.front());
}

void Referee::CheckEnding() {
    const GameManager& manager = *GameManager::instance;
    const int offers = ReviveOffersShown();
    if (Rises(run.offering, offers > 0)) {
        ++run.reviveOffers;
        Require(!run.decided, "a revival is offered after the end");
    }
    // The first half catches two offers at the same time, the second one that follows another.
    Require(offers <= 1 && run.reviveOffers <= 1, "a revival is offered twice");

    const Counters now = ReadCounters();
    const int endings = now.wins - run.before.wins + now.losses - run.before.losses;
    Require(endings <= 1, "a run is counted twice");
    // Once when they are banked, and once more for an ad.
    Require((now.coins - run.before.coins) / 2 <= manager.moneyInLevel, "a run's coins are banked twice");
    // This comes after the look at the offers, so an offer that appears in the very step of the
    // result is not yet held to be late.
    if (Rises(run.decided, manager.ismoving.IsHeldBy(InputLock::Result))) {
        ++tally[manager.isStopUpdateAfter ? "losses" : "wins"];
        lastProgress = step;
    }
}

void Referee::CountPlay() {
    const GameManager& manager = *GameManager::instance;
    if (Rises(run.inTurn, manager.ismoving.IsHeldBy(InputLock::Turn))) {
        ++tally["moves"];
        lastProgress = step;
    }
    if (Rises(run.inSkill, manager.ismoving.IsHeldBy(InputLock::Skill))) ++tally["skills"];
    if (std::exchange(run.floor, manager.floor) != manager.floor) ++tally["floors"];
    for (const Ref<EnemyCards>& enemy : manager.enemyCards) {
        const bool bossFalls = enemy && enemy->HasTag(Cards::bossTag) && enemy->IsLeaving();
        // A boss can be leaving for many steps; remembering it keeps the later ones from counting
        // it again.
        if (bossFalls && std::exchange(run.boss, enemy).Get() != enemy.Get()) ++tally["bossesKilled"];
    }
}

// The game moves on when a turn is taken, a run begins or ends, or the player is back on the map.
void Referee::CheckWayForward() {
    // Time spent on the open map is never a dead end. The look is taken only every 20 steps, so
    // the mark lags a little behind.
    if (!inRun && step % kStepsBetweenLooksAtTheMap == 0 && IsOnTheMap(game)) lastProgress = step;
    if (step - lastProgress <= kDeadEndSteps) return;
    throw Violation(fmt::format("no way forward since step {}; the screen says: {}", lastProgress,
                                fmt::join(game.Texts(), " | ")));
}
