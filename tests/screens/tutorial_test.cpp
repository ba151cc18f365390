// The first minutes of a new player, from an empty save and through real taps.
#include <gtest/gtest.h>

#include <array>

#include "board/tutorial_texts.h"
#include "engine/ui/text.h"
#include "play/board_invariants.h"
#include "play/first_steps.h"
#include "play/flaws.h"
#include "progression/basic_manager.h"
#include "screens/story/talk_manager.h"

namespace {

// What each instruction speaks of: on the board a card's id, on the home screen a button.
constexpr int kPath = 2021, kSlime = 1001, kFlamethrower = 2028, kSpikes = 2032, kPotion = 2022,
              kSword = 2001, kStairs = 2033;
// Indexed by the step: step 0 points at the path, step 6 at the second slime. The order must
// follow that of the instructions.
constexpr std::array kCards{kPath, kSlime, kFlamethrower, kSpikes, kPotion, kSword, kSlime, kStairs};
// Indexed by the step less kBoardSteps, so the first instruction after the board points at
// HeroButton.
constexpr std::array kControls{"HeroButton",  "nAUp",          "CloseHeroPanel", "Stage1",
                               "StartButton", "WarriorButton", "GoButton"};

GameManager& Manager() {
    return *GameManager::instance;
}

// Checks one instruction as it stands, without moving on: its text, the layout, and that it points
// at the right thing. The trace adds the step number to failures, since many steps share these
// lines.
void ExpectStep(const Game& game, int step) {
    SCOPED_TRACE(step);
    EXPECT_TRUE(game.Shows(TutorialTexts().at(step))) << Manager().tutorialText->GetText();
    EXPECT_EQ(FindFlaws(game), std::vector<std::string>{});

    const Box box = ScreenBox(game.Get("InstructionBox"));
    EXPECT_FALSE(box.Overlaps(PointedAt(game)));
    // A box equals its intersection with the screen only if no part of it lies outside.
    EXPECT_EQ(box.Intersection({{0, 0}, game.device.screen}), box);
    if (step < kBoardSteps) {
        // On the board the target is found backwards, from the shadow's position to the cell and
        // then to the card lying there.
        EXPECT_EQ(Cards::FindCard(Cards::CellAt(Manager().tutorialShadow->Position()))->id, kCards[step]);
    } else {
        const Box control = ScreenBox(game.Get(kControls[step - kBoardSteps]));
        // Both directions matter: the pointed area must cover the control's centre, and the
        // pointer's own centre must lie on the control.
        EXPECT_TRUE(PointedAt(game).Contains(control.Centre()));
        EXPECT_TRUE(control.Contains(ScreenBox(game.Get("TutorialPointer")).Centre()));
    }
}

// Plays the steps from first up to but not including end. Each is checked before the tap, because
// the tap brings the next instruction.
void PlaySteps(Game& game, int first, int end) {
    for (int step = first; step < end; ++step) {
        ExpectStep(game, step);
        FollowPointer(game);
    }
}

// Works for a fresh game and for a restarted one, as long as the tutorial has not been finished in
// its save.
void Launch(Game& game) {
    TapThroughLogin(game);
    BeginTutorial(game);
}

// One row of the table below. The story and firstInstruction are excerpts to look for in the shown
// text, and the name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct Player {
    const char* name;
    SystemLanguage language;
    Vec2 screen;
    const char* story;
    const char* firstInstruction;
};

class NewPlayer : public testing::TestWithParam<Player> {};

TEST_P(NewPlayer, IsLedFromTheLaunchIntoTheFirstStage) {
    Game game({.language = GetParam().language, .screen = GetParam().screen});
    TapThroughLogin(game);
    // One second before the telling ends, the text is there but the button that closes it is not.
    game.Wait(Backstory::kTellingSeconds - 1);
    EXPECT_TRUE(game.Shows(GetParam().story));
    EXPECT_FALSE(game.Find("CloseBackstory"));
    BeginTutorial(game);
    EXPECT_TRUE(game.Shows(GetParam().firstInstruction));

    PlaySteps(game, 0, kTutorialSteps);
    // The taps are real, so the step on nAUp has raised the weapon level.
    EXPECT_EQ(BasicManager::instance->normalArmsLevel, 2);
    EXPECT_FALSE(game.Find("Spotlight") || game.Find("TutorialPointer") || game.Find("tutorialMessage"));

    // The dialogue waits beneath the introduction, whatever is tapped.
    game.Tap(Vec2(5, 5));
    game.Wait(1);
    EXPECT_EQ(TalkManager::instance->talkIndex, 0);
    game.Tap("CloseIntroduction");
    game.Wait(0.2f);
    EXPECT_EQ(TalkManager::instance->word, Talk::GetData(1)->front().say);
    // The limit of 20 taps keeps a dialogue that never closes from hanging the test.
    for (int taps = 0; taps < 20 && game.Find("conversationUI"); ++taps)
        game.Tap(Vec2(5, 5));
    // The hero must exist and the transition must be gone before the board is read.
    ASSERT_TRUE(game.WaitUntil([&] { return HeroCard::instance && !game.Find("UI_HeroTran"); }));

    EXPECT_EQ(Manager().level, 1);
    EXPECT_FALSE(Manager().isInTutorial);
    EXPECT_EQ(BoardFault(), "");
    EXPECT_TRUE(Manager().cavePrefabs->Children().empty());
    // One card for each cell except the one the hero stands on.
    EXPECT_EQ(Manager().otherPrefabs->Children().size(), kAllCells.size() - 1);

    game.Restart();
    TapThroughLogin(game);
    EXPECT_FALSE(game.Find("backstoryUI"));
}

// The rows cross the languages with screens from 9:16 (540 by 960) to 9:21 (1080 by 2520), so the
// box checks in ExpectStep meet short and long texts on short and tall screens.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, NewPlayer,
    testing::Values(
        Player{"English", SystemLanguage::Other, {540, 960}, "Three hundred years", "war chess"},
        Player{"EnglishTall", SystemLanguage::Other, {1080, 2520}, "Three hundred years", "war chess"},
        Player{"Simplified", SystemLanguage::ChineseSimplified, {540, 1170}, "恶魔岛", "战棋"},
        Player{"Traditional", SystemLanguage::ChineseTraditional, {720, 1280}, "惡魔島", "戰棋"}),
    [](const auto& info) { return info.param.name; });

TEST(Tutorial, StartsOverAfterQuittingMidway) {
    Game game;
    // Quits once on the board and once a single step before the end. The next Launch must begin at
    // step 0 again both times.
    for (const int stepsBeforeQuitting : {3, kTutorialSteps - 1}) {
        Launch(game);
        PlaySteps(game, 0, stepsBeforeQuitting);
        game.Restart();
    }
    Launch(game);
    PlaySteps(game, 0, kTutorialSteps);
    EXPECT_TRUE(game.saves.guarded.HasKey(PlayerKey("Tutorial")));
}

TEST(Tutorial, NothingButWhatIsPointedAtAnswers) {
    constexpr float kPitch = 45;
    Game game;
    Launch(game);
    for (int step = 0; step < kTutorialSteps; ++step) {
        // The pointed area grown by 4 in each dimension, so that no grid tap falls on its rim.
        const Box open = Box::Around(PointedAt(game).Centre(), PointedAt(game).Size() + Vec2(4));
        // On a screen of 540 by 960 the grid has 12 columns (5 to 500) and 22 rows (5 to 950).
        for (float x = 5; x < game.device.screen.x; x += kPitch) {
            for (float y = 5; y < game.device.screen.y; y += kPitch) {
                if (!open.Contains({x, y})) game.Tap(Vec2(x, y));
            }
        }
        for (const Vec2 stroke : {Vec2(90, 0), Vec2(0, 90)})
            game.Swipe({20, 150}, stroke);
        game.Wait(0.5f);
        ASSERT_FALSE(Manager().ismoving) << step;
        // PlaySteps first checks that the same step still stands, which shows that the taps and
        // swipes changed nothing, and then follows it.
        PlaySteps(game, step, step + 1);
    }
}

TEST(Tutorial, TheHazardsDoWhatTheTextsSayAndTheStairsComeWhateverTheDraws) {
    // Even seeds rig the draws to 1 and odd ones to 100, so both extremes are tried with two
    // seeds.
    for (const std::uint64_t seed : {2, 3, 4, 5}) {
        Game game({.seed = seed});
        // The extremes of the draw that makes an enemy an elite or gives it the key.
        for (int enemy = 0; enemy < 3; ++enemy)
            game.random.Rig(1, 100, seed % 2 == 0 ? 1 : 100);
        Launch(game);
        std::vector<int> hp;
        for (int step = 0; step < kBoardSteps; ++step) {
            // Recorded before the step is played, so hp[n + 1] - hp[n] is the effect of step n.
            // The fight in step 1 shows between hp[1] and hp[2]; the armed one in step 6 shows in
            // hp[7].
            hp.push_back(HeroCard::instance->hp);
            PlaySteps(game, step, step + 1);
        }
        EXPECT_EQ(hp[2], hp[1] - 1) << "the bare-handed fight";
        EXPECT_LT(hp[3], hp[2]) << "the flame";
        EXPECT_EQ(hp[4], hp[3]) << "spikes that point away";
        EXPECT_GT(hp[5], hp[4]) << "the potion";
        EXPECT_EQ(hp[7], hp[5]) << "the armed fight";
        // Arriving at the first step after the board shows that the stairs came and could be
        // taken.
        ExpectStep(game, kBoardSteps);
    }
}

// Often on what is pointed at, and never waiting for the game.
void Fidget(Game& game, RandomSource& dice) {
    Vec2 point(dice.Int(0, 539), dice.Int(0, 959));
    // In the tutorial one move in four aims at the target; without this, random points would
    // seldom get further.
    if (Manager().isInTutorial && dice.Int(0, 3) == 0) point = PointedAt(game).Centre();
    // Of ten equal draws one is a key, one a swipe, one a long press, and the other seven are
    // taps.
    switch (dice.Int(0, 9)) {
        case 0:
            return game.Key(static_cast<KeyCode>(dice.Int(0, 3)));
        case 1:
            return game.Swipe(point, Vec2(dice.Int(-90, 90), dice.Int(-90, 90)));
        case 2:
            game.Press(point);
            game.Wait(1);
            return game.Release();
        default:
            return game.Tap(point);
    }
}

TEST(Tutorial, AnImpatientPlayerCannotBreakIt) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        Game game({.seed = seed});
        // The player has a generator apart from the game's, so the moves use up none of the game's
        // draws, and a failing seed can be played again.
        SeededRandom dice(seed);
        TapThroughLogin(game);
        // The limit turns a tutorial that got stuck into a failure of the next assertion instead
        // of an endless loop.
        for (int moves = 0; moves < 5000 && !game.Find("introduceUI"); ++moves)
            Fidget(game, dice);
        ASSERT_TRUE(game.Find("introduceUI"));
        EXPECT_EQ(Manager().tutorialNum, kTutorialSteps - 1);
        EXPECT_EQ(Manager().level, 1);
        EXPECT_EQ(FindFlaws(game), std::vector<std::string>{});
    }
}

}  // namespace
