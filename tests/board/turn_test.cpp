// The grid, the ways in which input reaches a card, the input lock and the world's turn.
#include <gtest/gtest.h>

#include <typeinfo>

#include "board/cards/board_cards.h"
#include "content/cards/card_face.h"
#include "play/board_invariants.h"
#include "play/run_fixture.h"
#include "screens/ui_manager.h"

namespace {

// The length of a swipe along one axis, long enough to be taken for a swipe and not for a tap.
constexpr float kStroke = 90;

Cell HeroCell() {
    return HeroCard::instance->GetCell();
}

bool IsLocked() {
    // The lock is an object that several holders can keep shut at once, each under a reason of its
    // own; as a bool it tells whether any of them still does.
    return static_cast<bool>(GameManager::instance->ismoving);
}

void CloseInformation(Game& game) {
    game.Tap("showCardMessagePanel/Dialog/Panel/Buttons/Close");
}

TEST(Grid, EveryCellSurvivesTheWayToTheWorldAndBack) {
    for (const Cell cell : kAllCells) {
        const Vec2 world = Cards::GridToWorld(cell);
        // Compared exactly, without a tolerance, because code that looks up a cell needs whole
        // numbers.
        EXPECT_EQ(Cards::WorldToGrid(world.x, world.y), Vec2(cell.x, cell.y));
    }
}

TEST(Input, TapsSwipesAndKeysLeadToTheNeighbour) {
    struct Way {
        Direction direction;
        // Screen coordinates grow downwards, so a stroke up has a negative y.
        Vec2 stroke;
        KeyCode key;
    };
    // An inner cell, so there is a neighbour in each of the four directions.
    const Cell start{2, 2};
    RunFixture run;
    for (const Way& way :
         {Way{Direction::Up, {0, -kStroke}, KeyCode::W}, Way{Direction::Down, {0, kStroke}, KeyCode::S},
          Way{Direction::Left, {-kStroke, 0}, KeyCode::A}, Way{Direction::Right, {kStroke, 0}, KeyCode::D}}) {
        const Cell target = start + Offset(way.direction);
        // The swipe begins on the opposite neighbour, which must not take it for a tap.
        const std::function<void()> gestures[] = {
            [&] { run.Tap(CellPoint(target)); }, [&] { run.Key(way.key); },
            [&] { run.Swipe(CellPoint(start + Offset(Opposite(way.direction))), way.stroke); }};
        for (const auto& gesture : gestures) {
            // A fresh layout puts the hero back on the start and leaves the neighbours blank, so
            // no gesture depends on the one before.
            run.Lay({". . . .", ". H . ."});
            gesture();
            ASSERT_TRUE(run.Settle());
            EXPECT_EQ(HeroCell(), target);
            EXPECT_EQ(BoardFault(), "");
        }
    }
}

// Every gesture is followed by the same probe, an ordinary tap on (2, 1). It fails if the gesture
// moved the hero, left the board locked or left a half finished press that eats the next tap.
TEST(Input, GesturesThatLeadNowhereNeitherMoveTheHeroNorSwallowTheNextTap) {
    RunFixture run;
    const Vec2 far = CellPoint({3, 3});
    const std::pair<const char*, std::function<void()>> gestures[] = {
        {"a tap out of reach", [&] { run.Tap(far); }},
        {"a tap on the diagonal", [&] { run.TapCell(2, 2); }},
        {"a key towards the edge", [&] { run.Key(KeyCode::W); }},
        {"a swipe towards the edge",
         [&] {
             // The hero is on (1, 1), so left leads off the board, although the stroke itself
             // begins well inside it.
             run.Swipe(far, {-kStroke, 0});
         }},
        {"a slanted swipe",
         [&] {
             // Equally long on both axes, so neither direction wins.
             run.Swipe(far, {-kStroke, -kStroke});
         }},
        {"a drag off a button",
         [&] {
             // The press begins on a skill button and ends elsewhere, which must count neither as
             // a tap on the button nor as a swipe.
             run.Press(run.Get("Skill3"));
             run.MoveTo({330, 700});
             run.Release();
             run.Wait(1);
         }},
        {"a swipe under the settings",
         [&] {
             run.Tap("PauseButton");
             run.Swipe({20, 900}, {kStroke, 0});
             run.Key(KeyCode::D);
             run.Tap("Resume");
         }},
        {"a long press",
         [&] {
             run.LongPress(run.At(2, 1)->Object());
             CloseInformation(run);
         }},
        {"a swipe while an ad plays",
         [&] {
             // The ad stays open until it is finished by hand, which gives the swipe time to
             // arrive behind it.
             run.ads.onShow = ScriptedAds::OnShow::Hang;
             AdmobManager::Instance()->ShowRewardAd(AdmobManager::AdReason::DoubleMoney, [](auto, bool) {});
             run.Swipe(CellPoint({3, 3}), {kStroke, 0});
             run.Wait(1);
             EXPECT_EQ(HeroCell(), (Cell{1, 1}));
             // The script is set back before the hanging ad is closed, so later ads in this
             // fixture behave normally again.
             run.ads.onShow = ScriptedAds::OnShow::Reward;
             run.ads.lastAd->Finish(ScriptedAds::OnShow::CloseEarly);
             run.Wait(1);
         }},
    };
    for (const auto& [name, gesture] : gestures) {
        SCOPED_TRACE(name);
        run.Lay({"H"});
        gesture();
        EXPECT_FALSE(IsLocked());
        run.Play(2, 1);
        EXPECT_EQ(HeroCell(), (Cell{2, 1}));
    }
}

TEST(Input, AMoveTakesHalfASecondAndLongerWithAFollower) {
    RunFixture run;
    for (const auto& [row, seconds] : {std::pair{". H . .", 0.5}, std::pair{"e9 H . .", 0.72}}) {
        run.Lay({row});
        run.TapCell(3, 1);
        const double start = run.world->clock.time;
        // Comes while the move is still running. If it were kept for later, the hero would go down
        // to (3, 2) in the extra second below.
        run.Swipe(CellPoint({3, 3}), {0, kStroke});  // dropped, not queued
        ASSERT_TRUE(run.Settle());
        // The layout with an enemy behind the hero takes 0.72 seconds instead of 0.5, because the
        // board opens only after the follower has moved up as well.
        EXPECT_NEAR(run.world->clock.time - start, seconds, 0.05);
        run.Wait(1);
        EXPECT_EQ(HeroCell(), (Cell{3, 1}));
    }
    EXPECT_TRUE(run.At<EnemyCards>(2, 1));
}

TEST(Input, ARunOpensAtOnceAndANewFloorAfterItsTwoSecondBanner) {
    RunFixture run;
    GameManager& manager = run.Manager();
    // The fixture's own run is past its start, so it is ended and a new one begun to watch the
    // first moments.
    manager.ExitGame_GameManager();
    manager.GameStart();
    EXPECT_FALSE(IsLocked());
    // The follow marker comes with the end of the start buffer.
    run.Wait(0.1f);
    // Two looks, at 0.1 and 0.2 seconds, place the end of the start buffer between them, while the
    // board itself is open from the start.
    EXPECT_FALSE(manager.followEnemySign->IsShown());
    run.Wait(0.1f);
    EXPECT_TRUE(manager.followEnemySign->IsShown());

    run.Lay({"H >"});
    run.TapCell(2, 1);
    const double start = run.world->clock.time;
    ASSERT_TRUE(run.Settle());
    EXPECT_NEAR(run.world->clock.time - start, 2, 0.05);
}

// The hero leaves (2, 2) for (3, 2); its old neighbours are looked at up, down, left.
TEST(Follower, IsTheFirstUnfrozenEnemyAroundTheCellThatTheHeroLeft) {
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;
        std::vector<Cell> frozen;
        Cell follower;
    };
    const Case cases[] = {
        {"up before down", {". e9", ". H", ". e9"}, {}, {2, 1}},
        {"down before left", {"w w", "e9 H", ". e9"}, {}, {2, 3}},
        {"a frozen one is passed over", {". e9", "e9 H", ". e9"}, {{2, 1}, {2, 3}}, {1, 2}},
        {"a boss follows too", {". w", "1037:99 H", ". ."}, {}, {1, 2}},
    };
    RunFixture run;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run.Lay(c.rows);
        // Enough health for the hero to outlive any blow of the enemies, since a death would keep
        // the board from settling.
        run.Hero().hp = run.Hero().maxHp = 999;
        for (const Cell cell : c.frozen)
            run.At<EnemyCards>(cell.x, cell.y)->isFreezing = true;
        // Looked up before the move, while the enemy is still on its own cell. Afterwards the same
        // card must stand on the cell that the hero left.
        const Ref<EnemyCards> follower = run.At<EnemyCards>(c.follower.x, c.follower.y);
        run.Play(3, 2);
        ASSERT_TRUE(follower);
        EXPECT_EQ(follower->GetCell(), (Cell{2, 2}));
        EXPECT_EQ(BoardFault(), "");
    }
}

// The blank left on the emptied cell is among those that may become the new card.
TEST(Refill, TurnsOneBlankAnywhereIntoANewCard) {
    RunFixture run;
    for (const bool newest : {true, false}) {
        SCOPED_TRACE(newest ? "the emptied cell's own blank" : "another blank");
        // The enemy in the far corner keeps the generator from forcing one onto an empty board,
        // and it is too far away to follow.
        run.Lay({"H . . .", "", "", ". . . e9"});
        const int blanks = static_cast<int>(run.Manager().blankCards.size());
        // Of 16 cells, 14 are blank. The hero takes the one on (2, 1), and its old cell adds a new
        // blank at the end of the list, so there are 14 again: index 13 is the emptied cell and
        // index 0 another one.
        run.random.Rig(0, blanks - 1, newest ? blanks - 1 : 0);
        // A draw equal to the weapons' threshold still gives a weapon, which is easy to find on a
        // board that had none.
        run.random.Rig(1, 100, GameManager::probability_Arms);
        run.Play(2, 1);
        EXPECT_EQ(run.At<ArmsCards>(1, 1) != nullptr, newest);
        EXPECT_EQ(GameManager::GetAllArms().size(), 1u);
        EXPECT_EQ(run.Manager().blankCards.size(), static_cast<std::size_t>(blanks - 1));
        EXPECT_EQ(BoardFault(), "");
    }
}

// First the panel closes while the move is still running, then the move ends while the panel is
// open. In both orders the board stays locked until the second of them is done as well.
TEST(InputLock, APanelAndAMoveDoNotOpenTheBoardUnderEachOther) {
    RunFixture run;
    run.Lay({"H"});
    run.TapCell(2, 1);
    run.Tap("PauseButton");
    run.Tap("Resume");
    EXPECT_TRUE(IsLocked());

    run.Tap("PauseButton");
    run.Wait(2);
    EXPECT_TRUE(IsLocked());
    run.Tap("Resume");
    EXPECT_FALSE(IsLocked());
}

// A press held while the board is busy explains nothing; it acts when it ends, if the board is free by then.
TEST(InputLock, APressHeldThroughALockIsATapOnlyIfTheLockIsGoneWhenItEnds) {
    RunFixture run;
    for (const bool freedFirst : {true, false}) {
        SCOPED_TRACE(freedFirst);
        run.Lay({"H"});
        run.Manager().ismoving.Hold(InputLock::Skill);
        run.Press(CellPoint({2, 1}));
        // Long enough for a long press on a free board. Here the lock keeps the explanation from
        // opening.
        run.Wait(1.2f);
        // Released while the finger is still down, so the end of the press meets a free board and
        // counts as a tap.
        if (freedFirst) run.Manager().ismoving.Release(InputLock::Skill);
        run.Release();
        // In the first case this releases a reason that is no longer held, which must not disturb
        // the move that has begun.
        run.Manager().ismoving.Release(InputLock::Skill);
        ASSERT_TRUE(run.Settle());
        EXPECT_FALSE(UIManager::instance->showCardMessagePanel->IsShown());
        EXPECT_EQ(HeroCell(), (Cell{freedFirst ? 2 : 1, 1}));
    }
}

TEST(Skills, ATapCastsOnlyAReadyAndUnsealedSkillAndALongPressExplainsIt) {
    RunFixture run;
    run.Lay({"H"});
    HeroCard& hero = run.Hero();
    // The counter is not full yet, so this tap must do nothing.
    run.Tap("Skill1");
    hero.skillCD = hero.skillCD_Set;
    // Despite its name this call puts the seal on; Unsealing takes it off again. The skill is
    // ready here, so the seal alone has to stop the tap.
    hero.IsSealed();
    run.Tap("Skill1");
    hero.Unsealing();

    run.LongPress(run.Get("Skill1"));
    EXPECT_TRUE(run.Shows(run.Manager().skill1Message));
    CloseInformation(run);
    // Still zero after two refused taps and a long press, so none of them has cast the skill. The
    // next tap raises it.
    EXPECT_EQ(hero.attackPower, 0);

    run.Tap("Skill1");
    EXPECT_GT(hero.attackPower, 0);
    EXPECT_TRUE(run.Settle());
}

TEST(Skills, TheLastTwoButtonsOnlyExplainTheirSkills) {
    RunFixture run;
    run.Lay({"H"});
    const std::pair before{run.Hero().attackPower, run.Hero().hp};
    run.Tap("Skill3");
    run.Tap("Skill4");
    // Attack and health are what a skill cast by mistake would most likely change, so they are
    // compared as a pair with the values before the taps.
    EXPECT_EQ(std::pair(run.Hero().attackPower, run.Hero().hp), before);
    EXPECT_FALSE(run.Manager().ismoving);

    run.LongPress(run.Get("Skill4"));
    EXPECT_TRUE(run.Shows(run.Manager().skill4NameText->GetText()));
    EXPECT_TRUE(run.Manager().ismoving);
    CloseInformation(run);
    EXPECT_FALSE(run.Manager().ismoving);
}

// Takes another enemy off the board, or the hero's life, in its turn.
struct Bully : EnemyCards {
    void UpdateTextAfter() override {
        ++turns;
        // The check keeps the card from dying twice if it is already on its way out.
        if (victim && !victim->IsLeaving()) victim->DieAnim();
        // Strikes with exactly the health that the hero has left, so the blow kills at any health.
        if (fatal) HeroCard::instance->BeHit_Attack(HeroCard::instance->hp);
    }

    int turns = 0;
    // Becomes empty when the card is gone, so a later turn does not touch a dead object.
    Ref<Cards> victim;
    bool fatal = false;

private:
    // Replaces the enemy's own start, which therefore does not run for this bare card.
    void Start() override {}
};

TEST(WorldTurn, ACardActsOnceEvenWhenOthersLeaveDuringItsPass) {
    RunFixture run;
    run.Lay({"H . . .", ". . . .", "e . . ."});
    const Template recipe{"Bully",
                          [](SceneObject& root) { CardFace(root.Add<Bully>(), 0, CardFamily::Enemy); }};
    Bully& older = run.Put<Bully>(3, 4, recipe);
    Bully& newer = run.Put<Bully>(4, 4, recipe);
    // The victim is laid first and goes while the newest enemy acts. That shortens the list of
    // enemies during its pass; a walk by index could then visit a card twice or skip one.
    newer.victim = run.At(1, 3);
    run.Play(2, 1);
    EXPECT_EQ(older.turns, 1);
    EXPECT_EQ(newer.turns, 1);
}

// The turn is played to its end, but it is the death, not the turn, that decides when the board opens.
TEST(WorldTurn, AHeroWhoFallsInTheEnemiesPassSeesTheTurnOutAndTheBoardStaysShut) {
    RunFixture run;
    run.Lay({"H"});
    const Template recipe{"Bully",
                          [](SceneObject& root) { CardFace(root.Add<Bully>(), 0, CardFamily::Enemy); }};
    const Bully& older = run.Put<Bully>(3, 4, recipe);
    run.Put<Bully>(4, 4, recipe).fatal = true;
    HeroCard& hero = run.Hero();
    // From 0, a turn that is played to its end shows as exactly 1.
    hero.skillCD = 0;
    run.TapCell(2, 1);
    run.Wait(1);
    EXPECT_EQ(older.turns, 1);
    EXPECT_EQ(hero.skillCD, 1);
    EXPECT_TRUE(run.Manager().isStopUpdateAfter);
    // The turn is over, but the death still holds the lock, so three seconds are not enough to
    // open the board.
    EXPECT_FALSE(run.Settle(3));
}

TEST(Leaving, ACardThatIsHitAgainAndAgainLeavesOneCardBehind) {
    RunFixture run;
    for (const std::string kind :
         {"e1", "1023:1", "1028:1", "w", "p", "x", "c", "b", "r", "s", "f", "C", "F", "T"}) {
        for (const bool tapped : {false, true}) {
            if (tapped && kind == "F") continue;  // its panel waits for the player
            SCOPED_TRACE(kind + (tapped ? " after a tap" : ""));
            run.Lay({"H " + kind});
            run.Hero().hp = run.Hero().maxHp = 999;
            const Ref<Cards> card = run.At(2, 1);
            // There is no wait after the tap, so the hits below fall on a card that the hero is
            // just fighting or taking.
            if (tapped) run.TapCell(2, 1);
            // Up to nine blows over three steps, as long as the card is there. They cover the step
            // in which it dies and the time in which it is leaving.
            for (int step = 0; step < 3 && card; ++step) {
                card->BeHit_Boom(5);
                card->BeHit_Other(5);
                card->BeHit_Boom(5);
                run.Step();
            }
            ASSERT_TRUE(run.Settle());
            EXPECT_EQ(BoardFault(), "");
            // Effects that end late, after the board has opened, could still put a second card on
            // the cell, so the board is checked once more.
            run.Wait(1.5f);
            EXPECT_EQ(BoardFault(), "");
        }
    }
    EXPECT_EQ(run.log.errors, std::vector<std::string>{});
}

// The kind that the generator makes of these two draws, beside the given cards.
template <class Kind>
bool Generates(RunFixture& run, std::string_view row, int category, int lastKind = 0, int kind = 0) {
    // The enemy in the first row keeps the generator from forcing one. The second row holds the
    // cards whose number is being tested.
    run.Lay({"H e . .", row});
    run.random.Rig(1, 100, category);
    // A last kind of 0 means that no second draw is expected, so nothing is rigged that could stay
    // behind for the next call.
    if (lastKind > 0) run.random.Rig(0, lastKind, kind);
    GameManager& manager = run.Manager();
    // The card is made on a cell outside the board and removed at once, so it covers no other card
    // and does not count as plentiful later.
    Cards& card = manager.InsCards(Cards::GridToWorld(9, 9), manager.otherPrefabs);
    card.RemoveCard();
    // The card is looked at after RemoveCard, which relies on the object outliving that call.
    return dynamic_cast<Kind*>(&card) != nullptr;
}

// The draws sit on the edges of the shares: enemies up to 29, weapons to 50, bottles to 60,
// hazards to 75 and events to 85. Where a kind is plentiful the draw moves on: with two poisons on
// the board kind 2 gives a potion, and with two bombs kind 3 gives spikes.
TEST(Generator, DrawsByThresholdAndGivesWayWhereAKindIsPlentiful) {
    RunFixture run;
    EXPECT_TRUE(Generates<EnemyCards>(run, "", 29));
    EXPECT_TRUE(Generates<EnemyCards>(run, "e e e e", 29));
    EXPECT_TRUE(Generates<ArmsCards>(run, "", 30));
    EXPECT_TRUE(Generates<ArmsCards>(run, "w w", 50));
    EXPECT_FALSE(Generates<ArmsCards>(run, "w w w", 50));
    EXPECT_TRUE(Generates<PoisonCards>(run, "x", 51, 2, 2));
    EXPECT_TRUE(Generates<BloodCards>(run, "x x", 60, 2, 2));
    EXPECT_TRUE(Generates<BoomCard>(run, "b", 61, 3, 3));
    EXPECT_TRUE(Generates<StabsCards>(run, "b b", 75, 3, 3));
    EXPECT_TRUE(Generates<FateCards>(run, "F C C C", 76, 3, 0));
    EXPECT_TRUE(Generates<BusinessCards>(run, "F F", 85, 3, 0));
    EXPECT_TRUE(Generates<RollCards>(run, "S", 85, 3, 1));
    EXPECT_FALSE(Generates<BlankCards>(run, "", 86));

    // Six enemies are the most: a seventh is drawn again.
    run.Lay({"H e e e", "e e e"});
    // The 29 asks for a seventh enemy and is thrown away, and the 30 that follows gives the
    // weapon. Without a second draw the card would not be one.
    run.random.Rig(1, 100, 29);
    run.random.Rig(1, 100, 30);
    GameManager& manager = run.Manager();
    Cards& card = manager.InsCards(Cards::GridToWorld(9, 9), manager.otherPrefabs);
    card.RemoveCard();
    EXPECT_NE(dynamic_cast<ArmsCards*>(&card), nullptr);
}

TEST(Generator, HazardsReachTwoWaysFromTheirStageOnAndCoinsAreGemsInTheEndlessMode) {
    struct Case {
        int level;
        bool twoWayFlames;
        bool twoWaySpikes;
    };
    RunFixture run;
    GameManager& manager = run.Manager();
    const Vec2 aside = Cards::GridToWorld(9, 9);
    // The kind that a spawner makes, when its second draw gives `variant`.
    const auto make = [&](auto spawner, bool twoWay, int variant) -> const std::type_info& {
        // Below the stage there must be no second draw, so none is rigged for it.
        if (twoWay) run.random.Rig(0, 1, variant);
        Cards& card = (manager.*spawner)(aside, manager.otherPrefabs);
        card.RemoveCard();
        // Compares the exact class. A dynamic_cast would also accept a class derived from the
        // expected one.
        return typeid(card);
    };
    // Stages 11, 12 and 13 frame both limits: flamethrowers reach two ways from 12 on, spikes from
    // 13 on.
    for (const Case& c : {Case{11, false, false}, Case{12, true, false}, Case{13, true, true},
                          Case{GameManager::kEndlessLevel, true, true}}) {
        SCOPED_TRACE(c.level);
        manager.level = c.level;
        run.Lay({"H"});
        const auto flames = &GameManager::InsFlamethrowerCards;
        const auto spikes = &GameManager::InsStabsCards;
        EXPECT_EQ(make(flames, c.twoWayFlames, 0),
                  c.twoWayFlames ? typeid(FlamethowerTwoCard) : typeid(FlamethrowerCards));
        EXPECT_EQ(make(flames, c.twoWayFlames, 1),
                  c.twoWayFlames ? typeid(FlamethrowerHandVCards) : typeid(FlamethrowerCards));
        EXPECT_EQ(make(spikes, c.twoWaySpikes, 0),
                  c.twoWaySpikes ? typeid(StabsTwoCards) : typeid(StabsCards));
        EXPECT_EQ(make(spikes, c.twoWaySpikes, 1),
                  c.twoWaySpikes ? typeid(StabsVandHCards) : typeid(StabsCards));
        EXPECT_EQ(make(&GameManager::InsCoinCards, false, 0),
                  manager.IsEndless() ? typeid(CoinCards99) : typeid(CoinCards));
    }
}

TEST(Generator, TheSecondCardOnABoardWithoutEnemiesIsAnEnemy) {
    RunFixture run;
    run.Lay({"H"});
    run.Manager().noEnemyCD = 0;
    // A draw of 40 means a weapon both times. The first card follows it, and the second has to be
    // an enemy in spite of it, because the board still has none.
    run.random.Rig(1, 100, 40);
    run.random.Rig(1, 100, 40);
    EXPECT_FALSE(run.Manager().InsCards({9, 9}, run.Manager().otherPrefabs).IsEnemy());
    EXPECT_TRUE(run.Manager().InsCards({9, 9}, run.Manager().otherPrefabs).IsEnemy());
}

}  // namespace
