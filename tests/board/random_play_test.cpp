// Blind play on generated boards, which brings cards together in ways that nobody would think to lay out.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "play/board_invariants.h"
#include "play/run_fixture.h"

namespace {

using Hero = GameManager::Hero;

constexpr int kSteps = 10000;
// One minute of game time, counted in steps.
constexpr int kLongestLock = 60 * kStepsPerSecond;

// Whatever a panel offers; a tap anywhere when it has no buttons.
void AnswerPanel(RunFixture& run, RandomSource& dice) {
    std::vector<Button*> buttons = run.world->Root().FindAll<Button>();
    // The search also finds buttons that are hidden or covered, which a player could not tap.
    std::erase_if(buttons, [&run](const Button* button) { return !run.CanTap(button->Object()); });
    if (buttons.empty()) return run.TapCell(2, 2);
    run.Tap(buttons[dice.Int(0, static_cast<int>(buttons.size()) - 1)]->Object());
}

void Act(RunFixture& run, RandomSource& dice) {
    HeroCard& hero = run.Hero();
    // Filled up before every action, so that the hero lasts long enough to see much of the game.
    hero.hp = hero.maxHp = 500;
    const int roll = dice.Int(0, 99);
    // Sixty rolls in a hundred press a key, fifteen for each of the four.
    if (roll < 60) return run.Key(static_cast<KeyCode>(roll % 4));
    if (roll < 63) {
        hero.skillCD = hero.skillCD_Set;
        hero.secondSkillCD = hero.skill2CD_Set;
        return roll == 60 ? run.Manager().UseSecondSkill() : run.Manager().UseSkill();
    }
    // Three rolls in a hundred answer a panel, and only while something keeps the pause button
    // from being tapped. Otherwise the roll falls through to a plain step, so panels also stay
    // open for a while.
    if (roll < 66 && !run.CanTap(run.Get("PauseButton"))) return AnswerPanel(run, dice);
    run.Step();
}

TEST(RandomPlay, TheBoardIsWholeWheneverItIsOpenAndAlwaysOpensAgain) {
    constexpr int kFloors = 50;  // more than blind play climbs
    const RunOptions runs[] = {{6, Hero::Warrior, kFloors},
                               {19, Hero::Assassin, kFloors},
                               {31, Hero::Pharmacist, kFloors},
                               {39, Hero::Fire, kFloors},
                               {GameManager::kEndlessLevel, Hero::Pharmacist}};
    for (const RunOptions& options : runs) {
        // With --gtest_shuffle and --gtest_repeat, every round plays other games.
        const int shuffled = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0;
        // The level fills the last two digits, so the runs of one round differ. Without shuffling
        // the seed is the level alone, and a failure can be played again.
        const auto seed = static_cast<std::uint64_t>(shuffled) * 100 + options.level;
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        RunFixture run(options, {.seed = seed});
        // The player's dice start from the same seed as the game but are a generator of their own,
        // so the choices made here do not use up the game's draws.
        SeededRandom dice(seed);
        std::int64_t lastOpen = run.world->clock.frame;
        while (run.world->clock.frame < kSteps) {
            const std::int64_t frame = run.world->clock.frame;
            // The lock may close and open as often as it likes; what fails is a full minute
            // without one open moment.
            if (!run.Manager().ismoving) lastOpen = frame;
            ASSERT_LT(frame - lastOpen, kLongestLock) << "at step " << frame;
            ASSERT_EQ(BoardFault(), "") << "at step " << frame;
            Act(run, dice);
        }
        EXPECT_EQ(run.log.errors, std::vector<std::string>{});
    }
}

}  // namespace
