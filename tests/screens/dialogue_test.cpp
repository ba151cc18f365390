// The story dialogues, as a player taps through them.
#include <gtest/gtest.h>

#include "creatures/hero/hero_card.h"
#include "engine/base/utf8.h"
#include "engine/motion/animator.h"
#include "engine/ui/text.h"
#include "play/flaws.h"
#include "play/story_scenes.h"
#include "screens/story/animation_event_test.h"
#include "screens/story/talk_manager.h"
#include "screens/ui_manager.h"

namespace {

// Must stay clear of the SkipDialogue button, or a tap meant to advance a line would end the
// scene.
constexpr Vec2 kAnywhere{30, 400};

// Gives the part of the line typed so far, whereas TalkManager::word holds the whole line.
std::string Typed() {
    return TalkManager::instance->autoTalkText->GetText();
}

TEST(Dialogue, EveryTapCompletesALineOrBringsTheNextUntilTheRunBegins) {
    for (int number = 1; number <= kDialogues; ++number) {
        SCOPED_TRACE(number);
        // A new game for each dialogue, so that no line or speaker carries over from the one
        // before.
        Game game;
        OpenDialogue(game, number);
        EXPECT_TRUE(game.Find(fmt::format("Background{}", number)));
        for (const Talk& line : *Talk::GetData(number)) {
            const bool spoken = line.role != Talk::kNarration;
            EXPECT_NE(Typed(), line.say);
            // The first tap fills in the rest of the line and the second moves on. After the last
            // line that second tap closes the conversation.
            game.Tap(kAnywhere);
            EXPECT_TRUE(game.Shows(line.say));
            EXPECT_EQ(game.Find(fmt::format("speaker_{}", line.role)) != nullptr, spoken);
            EXPECT_EQ(game.Find("SkipDialogue") != nullptr, spoken);
            EXPECT_EQ(FindFlaws(game), std::vector<std::string>{});
            game.Tap(kAnywhere);
        }
        EXPECT_FALSE(game.Find("conversationUI"));
        EXPECT_TRUE(game.WaitUntil([] { return static_cast<bool>(HeroCard::instance); }));
    }
}

TEST(Dialogue, TypesTwentyCharactersASecondAndPlaysAfreshAfterASkip) {
    Game game;
    OpenDialogue(game, 1);
    // Some characters may be out already, so the rate is taken from the difference over one
    // second, give or take one.
    const int before = Utf16Length(Typed());
    game.Wait(1);
    EXPECT_NEAR(Utf16Length(Typed()) - before, 20, 1);

    game.Tap(kAnywhere);
    game.Tap(kAnywhere);
    game.Tap("SkipDialogue");
    // The run must have its hero and the transition must be gone before ExitGame is called.
    ASSERT_TRUE(game.WaitUntil([&] { return HeroCard::instance && !game.Find("UI_HeroTran"); }));
    UIManager::instance->ExitGame();
    AwaitHome(game);

    SetOutForDialogue(game);
    // One tap completes the opening narration, which has no skip button. Had the earlier place
    // been kept, a spoken line with its button would show.
    game.Tap(kAnywhere);
    EXPECT_TRUE(game.Shows(Talk::GetData(1)->front().say));
    EXPECT_FALSE(game.Find("SkipDialogue"));
}

TEST(Dialogue, APauseAfterTheNarrationCostsNoLine) {
    Game game;
    OpenDialogue(game, 1);
    AnimationEventTest& cutScene = *AnimationEventTest::instance;
    cutScene.StopAnim();
    EXPECT_EQ(cutScene.animator->speed, 1);

    cutScene.ContinueAnim();
    game.Tap(kAnywhere);
    EXPECT_NE(Typed(), TalkManager::instance->word);
    cutScene.ShowText();
    // Index 1 is the second line: stop, continue, tap and ShowText together have moved the talk on
    // by a single line.
    EXPECT_EQ(TalkManager::instance->word, Talk::GetData(1)->at(1).say);
}

}  // namespace
