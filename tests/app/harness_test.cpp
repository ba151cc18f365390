// Every test of the game trusts the harness to refuse what a player could not do, and to see flaws.
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/flaws.h"
#include "play/game.h"
#include "play/sample_scene.h"

namespace {

using testing::HasSubstr;

TEST(Harness, ReachesARowOnlyAfterScrollingToIt) {
    // The screen size is fixed here because it decides whether row 20 starts out of view.
    Game game({.screen = {720, 1600}, .install = InstallSampleScene});
    game.Step(2);
    EXPECT_FALSE(game.Shows("Row 20"));
    // Tapping by name must throw as well, or a test could press what a player has yet to scroll
    // to.
    EXPECT_THROW(game.Tap("Row20"), std::runtime_error);

    game.ScrollTo(game.Get("Row20"));
    // Scrolling alone must not count as choosing the row.
    EXPECT_FALSE(game.Shows("Chose"));
    game.TapText("Row 20");
    EXPECT_TRUE(game.Shows("Chose 20"));
}

TEST(Harness, NamesTheFlawsOfAScreen) {
    Game game({.install = InstallSampleScene});
    game.Step(2);
    // The untouched scene has to be free of flaws first, so that what is found later comes from
    // the five changes below.
    ASSERT_THAT(FindFlaws(game), testing::IsEmpty());

    game.Get("Toss").FindAll<Text>().front()->SetText(std::string(200, 'W'));
    game.Get("Row1").localScale = Vec3(0.5f);
    game.Get("coin").Get<Image>().sprite = "items/nothing";
    game.Get("Toss").localPosition.x = 250;
    game.audio.PlayOnce({"effects/nothing"}, 1);
    // Each change yields one flaw. The matcher wants exactly these five in any order, so a sixth
    // finding would fail the test too.
    EXPECT_THAT(FindFlaws(game), testing::UnorderedElementsAre(
                                     HasSubstr("does not fit"), HasSubstr("only 11.0 pixels"),
                                     HasSubstr("Dialog/coin: there is no picture"),
                                     HasSubstr("Toss: the button reaches off"), HasSubstr("no sound clip")));
}

}  // namespace
