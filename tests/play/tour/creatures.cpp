// Every creature at its real size: the heroes and their weapons, the monsters, the statuses and the bosses.
#include <fmt/core.h>

#include "board/cards/blank_cards.h"
#include "content/cards/card_id.h"
#include "content/creatures/creature_templates.h"
#include "play/journey.h"
#include "play/run_fixture.h"
#include "play/tour.h"
#include "screens/ui_manager.h"

namespace {

EnemyCards& EnemyAt(int x, int y) {
    // The cell must hold a card, and a card that is no enemy throws std::bad_cast.
    return dynamic_cast<EnemyCards&>(*Cards::FindCard(x, y));
}

// Ends turns without a move by the hero. The wait after each lets its effects finish before the
// next one begins.
void PassTurns(Game& game, int turns) {
    for (int turn = 0; turn < turns; ++turn) {
        GameManager::instance->UpdateAfter();
        WaitForInput(game);
    }
}

}  // namespace

TOUR_STOP(creatures_sheet) {
    ReachHome(game);
    StartRun(game);
    int id = EnemyId::Slime;
    for (int sheet = 1; id <= EnemyId::DemonKing; ++sheet) {
        LayBoard(game, {"H"});
        // Cell 0 belongs to the hero, so a sheet of 4 by 4 holds 15 enemies: i = 1 lands in column
        // 2 of row 1, i = 15 in column 4 of row 4. The id runs on from sheet to sheet, and the
        // last one may stay partly empty.
        for (int i = 1; i < kBoardSize * kBoardSize && id <= EnemyId::DemonKing; ++i) {
            PutCard(game, {i % kBoardSize + 1, i / kBoardSize + 1}, EnemyTemplate(id++));
        }
        game.Wait(0.3f);
        Snap(fmt::format("creatures_sheet_{}", sheet));
    }
}

// The heroes stand side by side here, so none of them is played.
TOUR_STOP(creatures_heroes) {
    ReachHome(game);
    StartRun(game);
    GameManager& manager = *GameManager::instance;
    LayBoard(game, {"H"});
    // The run's own hero, the controls and the blank cards are hidden, so that only the heroes
    // made below are seen.
    HeroCard::instance->Object().Hide();
    UIManager::instance->gamingUI->Hide();
    for (const Ref<BlankCards>& blank : manager.blankCards) {
        blank->Object().Hide();
    }

    constexpr int kColumns = 4;
    std::vector<Ref<HeroCard>> heroes;
    for (int i = 0; i < std::ssize(kWeaponKinds) * kColumns; ++i) {
        const Vec3 at(Cards::GridToWorld(i % kColumns + 1, i / kColumns + 1), 0);
        // Five heroes over four columns shift by one in each row. For i = 5 this gives hero 0 in
        // column 2 of row 2, later armed with power 6.
        const auto kind = static_cast<GameManager::Hero>(i % 5);
        heroes.push_back(Instantiate(HeroTemplate(kind), at, manager.heroPrefabs.Get()).Get<HeroCard>());
    }
    game.Step(2);
    for (int i = 0; i < std::ssize(heroes); ++i) {
        heroes[i]->SetArms(kWeaponElements[i % kColumns], kWeaponKinds[i / kColumns], i + 1);
    }
    game.Wait(1);
    Snap("creatures_heroes");
}

TOUR_STOP(creatures_statuses) {
    ReachHome(game);
    StartRun(game, {.level = 17});
    LayBoard(game,
             {"e9 1004:12 1007:9 .", "1003:8 H 1014:11 1017:7", ". 1020:6 . .", "1031:7 . 1032:2 1027:9"});
    HeroCard& hero = *HeroCard::instance;
    // Plenty of health, so that the hero lasts through the turns that the pictures need.
    hero.hp = hero.maxHp = 120;
    hero.SetArms(Property::Fire, AttackWay::Normal, 14);
    // Column first, then row, both from 1: this is the 1003:8 that opens the second row.
    EnemyAt(1, 2).IsEliteEnemy();
    EnemyAt(1, 2).UpdateText();
    PassTurns(game, 1);
    EnemyAt(1, 1).SetPoison();
    EnemyAt(2, 1).SetFrozen();
    EnemyAt(3, 1).SetBurn();
    game.Wait(0.5f);
    Snap("creatures_warnings");
    PassTurns(game, 1);
    Snap("creatures_strikes");

    LayBoard(game, {". . . .", ". H e9 .", ". . . .", ". . . 1031:7"});
    // The same hero stays on when a new board is laid, so what the first one did to him has to be
    // undone.
    hero.Detoxification();
    hero.Unsealing();
    game.Wait(1);
    game.Tap(CellPoint({3, 2}));
    // Short enough to catch the blow halfway; the wait for input after the picture lets it finish.
    game.Wait(0.15f);
    Snap("creatures_blow");
    WaitForInput(game);
    PassTurns(game, 2);
    game.Wait(1);
    // Sets the skill's counter to its full value, so no turns need to pass before it is used.
    hero.skillCD = hero.skillCD_Set;
    GameManager::instance->UseSkill();
    game.Wait(0.25f);
    Snap("creatures_skill");

    LayBoard(game, {". . . .", ". H . 1044"});
    WaitForInput(game);
    PassTurns(game, 2);
    game.Wait(1);
    // Death is brought about by hand: the label is refreshed to show the 0 and the end is called
    // directly, without a fatal blow.
    hero.hp = 0;
    hero.UpdateText();
    GameManager::instance->GameOver_2();
    game.Wait(1.2f);
    Snap("creatures_death");
}

TOUR_STOP(creatures_bosses) {
    for (int level = 4; level <= GameManager::kLastLevel; level += 4) {
        ReachHome(game);
        StartRun(game, {.level = level, .goal = 2});
        GameManager::instance->LevelUp();
        WaitForInput(game);
        game.Wait(1);
        Snap(fmt::format("creatures_boss_stage_{:02}", level));
        // The next round begins with ReachHome, which needs a game that has just been launched.
        game.Restart();
    }
}
