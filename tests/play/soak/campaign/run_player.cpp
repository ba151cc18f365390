/*
 * Alternates between waiting for the board to take input and doing one thing on it, until the run
 * ends or the player leaves. While the board is locked, shops, fates and other panels are answered
 * one at a time. Each action starts from a fresh look at the board: a skill by rule of thumb comes
 * first, then a plan thought out ahead. The result fills up along the way, and its ending decides
 * how the player gets home.
 */
#include "play/soak/campaign/run_player.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "board/game_manager.h"
#include "board/panels/commodity_cards.h"
#include "creatures/hero/hero_card.h"
#include "engine/ui/button.h"
#include "play/journey.h"
#include "play/run_fixture.h"
#include "play/soak/campaign/hands.h"
#include "play/soak/campaign/skills.h"
#include "play/soak/campaign/tactics.h"
#include "progression/picks/strengthen_card.h"
#include "screens/ui_manager.h"

namespace campaign {
namespace {

constexpr int kMostTurnsOnFloor = 400;
// The board stays locked longest under the floor banner and on the way to a result.
constexpr float kLongestLockSeconds = 20;
constexpr float kGlanceSeconds = 1;

// In the order of Direction.
constexpr std::array kKeys{KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D};
// The endless mode's picks by their ids, the most wanted first.
constexpr std::array kWantedPicks{15, 14, 12, 1, 13, 3, 2, 11, 4, 8, 5, 6, 10, 7, 9};

class RunPlayer {
public:
    RunPlayer(Game& game, int turnsAhead) : game(game), turnsAhead(turnsAhead) {}

    RunResult Play(int leavingFloor) {
        while (AwaitMyTurn()) {
            // Stores the new floor and compares it with the old one in one go, so the count starts
            // again on each floor.
            if (std::exchange(result.floor, run.floor) != run.floor) turnsOnFloor = 0;
            if (run.floor >= leavingFloor || turnsOnFloor > kMostTurnsOnFloor) {
                // The ending keeps its default, Left, by which GoHome knows that it has to go
                // through the pause menu.
                Press(game, "PauseButton");
                break;
            }
            Act();
        }
        GoHome();
        return result;
    }

private:
    // Answers whatever comes up in between. False when the run is over.
    bool AwaitMyTurn() {
        // Gives the board 20 glances of one second. The time spent answering panels is not
        // counted, but each answer uses up a glance.
        for (float waited = 0; waited < kLongestLockSeconds; waited += kGlanceSeconds) {
            if (WaitForInput(game, kGlanceSeconds)) return true;
            if (ui.gameWinUI->IsShown()) return End(RunResult::Ending::Won);
            if (ui.gameOverUI->IsShown() || run.gameoverUI_Level99->IsShown()) {
                return End(RunResult::Ending::Died);
            }
            AnswerPanel();
        }
        throw std::runtime_error("the board stays locked");
    }

    // Returns false so that AwaitMyTurn can pass it straight on. Act measures health only at the
    // start of a turn and never sees the fatal blow, so the zero is written here.
    bool End(RunResult::Ending ending) {
        result.ending = ending;
        if (ending == RunResult::Ending::Died) result.lowestHealth = 0;
        return false;
    }

    // Answers one panel at most; the next glance finds whatever comes up after it.
    void AnswerPanel() {
        if (run.shop->IsShown()) return Shop();
        if (run.fateShop) return game.Tap(game.device.ScreenSize() / 2.f);
        if (ui.introduceLevel99UI->IsShown()) return Press(game, *ui.introduceLevel99UI);
        if (game.Find("GiveUpButton")) return Press(game, "GiveUpButton");
        if (game.Find("TakePick3")) TakePick();
    }

    void Act() {
        // Counts skills and forging as well as moves, so a hero who never moves still reaches the
        // limit.
        ++turnsOnFloor;
        const BoardView view = LookAtBoard();
        // Whole percents, rounded down: 7 of 30 is 23.
        result.lowestHealth = std::min(result.lowestHealth, 100 * view.hp / view.talents.maxHp);
        if (const int skill = SkillToUse(view)) return game.Tap("Skill" + std::to_string(skill));

        const Situation situation{
            .lastFloor = run.floor == run.goal, .usualCoins = UsualCoins(), .turnsOnFloor = turnsOnFloor};
        const Plan plan = ChoosePlan(view, situation, turnsAhead);
        // Only the forge is tapped. The planned direction is dropped, and the next call plans
        // again from the real board.
        if (plan.forgeFirst) return game.Tap("Skill1");
        Move(plan.direction);
    }

    // Whole division: endless floors below 14 give 1 and floor 14 gives 2; level 7 gives 21 / 10 +
    // 1 = 3. The one that is added also keeps the Thinker from dividing by zero.
    int UsualCoins() const { return (run.IsEndless() ? run.floor / 14 : run.level * 3 / 10) + 1; }

    // By tap, key and swipe in turn.
    void Move(Direction direction) {
        const Cell from = HeroCard::instance->GetCell();
        const Vec2 target = CellPoint(from + Offset(direction));
        // The first turn goes by key, the second by swipe, the third by tap.
        switch (++result.turns % 3) {
            case 0:
                return game.Tap(target);
            case 1:
                return game.Key(kKeys[static_cast<int>(direction)]);
            default:
                return game.Swipe(CellPoint(from), target - CellPoint(from));
        }
    }

    // The shop is dear, so it is for a boss, or for a hero who is both hurt and unarmed.
    void Shop() {
        const HeroCard& hero = *HeroCard::instance;
        const bool bossAhead = std::ranges::any_of(LookAtBoard().tiles,
                                                   [](const Tile& tile) { return tile.habits.guardsStairs; });
        const bool inNeed = bossAhead || hero.hp < hero.maxHp / 2;
        const CommodityCards* best = nullptr;
        for (const CommodityCards* offer : run.shop->FindAll<CommodityCards>()) {
            // An offer must be more than twice as strong as the weapon in hand: with 3, it takes
            // at least 7.
            const bool worthIt =
                inNeed && offer->price <= run.moneyInLevel && offer->power > 2 * hero.attackPower;
            // Of equal offers the first one stays.
            if (worthIt && (!best || offer->power > best->power)) best = offer;
        }
        Press(game, best ? best->Object().name + "/Buy" : "LeaveShop");
    }

    void TakePick() {
        const auto cards = game.world->Root().FindAll<StrengthenCard>();
        // A card's rank is its place in the wish list; an id that is not listed ranks behind all
        // the others. There must be at least one card to choose from.
        const auto rank = [](const StrengthenCard* card) {
            return std::ranges::find(kWantedPicks, card->strengthenID);
        };
        Press(game, std::ranges::min(cards, {}, rank)->comfirmButton->Object());
    }

    void GoHome() {
        // Noted before ContinueButton is pressed, while the panel still shows.
        result.sawFinalPanel = ui.finalUI->IsShown();
        if (result.sawFinalPanel) Press(game, "ContinueButton");
        if (game.Find("ClaimButton")) Press(game, "ClaimButton");
        Press(game, result.ending == RunResult::Ending::Left ? "Home" : "HomeButton");
        AwaitHome(game);
    }

    Game& game;
    const int turnsAhead;
    // Both references are bound when the player is built, so the managers must exist by then and
    // last for the whole run.
    const GameManager& run = *GameManager::instance;
    const UIManager& ui = *UIManager::instance;
    RunResult result;
    int turnsOnFloor = 0;
};

}  // namespace

RunResult PlayRun(Game& game, int turnsAhead, int leavingFloor) {
    return RunPlayer(game, turnsAhead).Play(leavingFloor);
}

}  // namespace campaign
