// What the player hears and sees float by when a card does its work.
#include <fmt/ranges.h>

#include <gtest/gtest.h>
#include <algorithm>

#include "board/cards/board_cards.h"
#include "board/effects/floating_texts.h"
#include "board/effects/hp_log_manager.h"
#include "engine/ui/text.h"
#include "play/run_fixture.h"

namespace {

constexpr Vec2 kAnywhere{40, 700};

template <class T>
std::vector<T*> AllOf(const Game& game) {
    // Searches from the root of the world, so objects are found wherever they were attached.
    return game.world->Root().FindAll<T>();
}

// Whether `heard` holds `expected` in this order, perhaps with other sounds in between.
bool HeardInOrder(const std::vector<std::string>& heard, const std::vector<std::string>& expected) {
    // Walks through both lists once and moves on in `expected` at each match. For a, x, b against
    // a, b the x is skipped and the result is true; for b, a it is false, because nothing follows
    // the a.
    auto next = expected.begin();
    for (const std::string& clip : heard) {
        // The check for the end has to come first, since sounds may go on after the last expected
        // one was found.
        if (next != expected.end() && clip == *next) ++next;
    }
    return next == expected.end();
}

TEST(Sound, EachCardIsHeardAtItsMoment) {
    // `prepare` runs on the laid board before the tap and `finish` after it, to wait for a late
    // sound or to close a panel.
    struct Case {
        const char* board;
        void (*prepare)(RunFixture&);
        void (*finish)(RunFixture&);
        std::vector<std::string> clips;
    };
    const auto nothing = [](RunFixture&) {};
    // The second coin sound comes when the coins reach the counter, so the case has to wait for
    // their flight.
    const auto coinsLand = [](RunFixture& run) { run.Wait(3); };
    // The bomb on (3, 1) goes off in the same turn that moves the hero to (2, 1).
    const auto burningFuse = [](RunFixture& run) { run.At<BoomCard>(3, 1)->cd = 1; };
    const auto leaveShop = [](RunFixture& run) {
        run.Wait(0.3f);
        run.Tap("LeaveShop");
    };
    const auto winToss = [](RunFixture& run) {
        // Toss 0 is a win, which makes the Win button the one to tap.
        run.random.Rig(0, 1, 0);
        run.Wait(0.3f);
        run.Tap("Toss");
        run.Tap("Win");
    };
    const auto readFate = [](RunFixture& run) {
        run.random.Rig(1, 10, 1);
        ASSERT_TRUE(run.WaitUntil([&run] { return run.Shows("Tap to continue"); }));
        run.Tap(kAnywhere);
    };
    const std::vector<Case> cases{
        {"H w", nothing, nothing, {"effects/get_arms"}},
        {"H p", nothing, nothing, {"effects/get_blood"}},
        {"H c", nothing, coinsLand, {"effects/get_coin", "effects/coin_to_coin_pos"}},
        {"H r", nothing, nothing, {"effects/stone"}},
        {"H s", nothing, nothing, {"effects/staband_flamethrower"}},
        {"H f", nothing, nothing, {"effects/staband_flamethrower", "effects/flamethrower"}},
        {"H . b", burningFuse, nothing, {"effects/boom"}},
        {"H C", nothing, nothing, {"effects/open_box"}},
        {"H T", nothing, nothing, {"effects/roll"}},
        {"H S", nothing, leaveShop, {"effects/shopand_casino"}},
        {"H K", nothing, winToss, {"effects/shopand_casino", "effects/eat_chicken"}},
        {"H F", nothing, readFate, {"effects/fate_appear", "effects/fate"}},
    };

    RunFixture run;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        run.Lay({c.board});
        // Enough hit points to outlive the traps, the flames and the bomb. All cases share one
        // run, and a dead hero would spoil the rest.
        run.Hero().hp = run.Hero().maxHp = 50;
        c.prepare(run);
        // Cleared after the board is laid and prepared, so that only sounds from the tap onwards
        // count.
        run.audio.effects.clear();
        run.TapCell(2, 1);
        c.finish(run);
        // A panel or a move left open would reach into the next case, so the loop stops here if
        // the board does not come to rest.
        ASSERT_TRUE(run.Settle());
        EXPECT_TRUE(HeardInOrder(run.audio.effects, c.clips))
            << fmt::format("{}", fmt::join(run.audio.effects, " "));
    }
}

TEST(Sound, GemsAreHeardTakenAndBankedAtOnce) {
    RunFixture run({.level = GameManager::kEndlessLevel});
    run.Lay({"H c"});
    run.audio.effects.clear();
    run.TapCell(2, 1);
    // There is no wait before this check and the lists must be equal: both sounds belong to the
    // tap itself, where ordinary coins need time to land.
    EXPECT_EQ(run.audio.effects, (std::vector<std::string>{"effects/get_coin", "effects/coin_to_coin_pos"}));
}

TEST(FloatingTexts, NumbersRiseFromTheirCardAndMessagesLastASecondAndAHalf) {
    RunFixture run;
    run.Lay({"H"});
    HeroCard& hero = run.Hero();
    hero.maxHp = 50;
    // Room on both sides: 20 + 3 stays below the maximum of 50, and 23 - 12 leaves the hero alive.
    hero.hp = 20;
    hero.AddHp(3);
    hero.BeHit_Attack(12);
    run.Step();
    std::vector<HpLog*> numbers = AllOf<HpLog>(run);
    ASSERT_EQ(numbers.size(), 2u);
    std::vector<std::string> signs;
    for (const HpLog* number : numbers) {
        signs.push_back(number->hpText->GetText());
        EXPECT_NEAR(number->Object().Position().x, hero.Position().x, 1e-4);
        // Each number starts 0.2 above the card. The check follows a single step, before it has
        // risen beyond the tolerance.
        EXPECT_NEAR(number->Object().Position().y, hero.Position().y + 0.2f, 1e-4);
    }
    // The order in which the numbers are found does not matter. Sorted, "+3" comes first, since
    // the plus sign precedes the minus sign in ASCII.
    std::ranges::sort(signs);
    EXPECT_EQ(signs, (std::vector<std::string>{"+3", "-12"}));
    run.Wait(0.7f);
    EXPECT_TRUE(AllOf<HpLog>(run).empty());

    run.Manager().LogMessage("first");
    run.Manager().LogMessage("second");
    run.Manager().NotEnoughMoneyText();
    const std::vector<ShowMessage*> messages = AllOf<ShowMessage>(run);
    // The note about money is of another type, so only the two messages are counted.
    ASSERT_EQ(messages.size(), 2u);
    // Messages do not make room for each other: the second appears in the same place as the first.
    EXPECT_TRUE(messages[0]->Object().Position() == messages[1]->Object().Position());
    // The two checks close in on the second and a half: at 1.3 s both messages are still up, at
    // 1.55 s they are gone. The note about money has left by the first check.
    run.Wait(1.3f);
    EXPECT_EQ(AllOf<ShowMessage>(run).size(), 2u);
    EXPECT_TRUE(AllOf<NotEnoughMoney>(run).empty());
    run.Wait(0.25f);
    EXPECT_TRUE(AllOf<ShowMessage>(run).empty());
}

}  // namespace
