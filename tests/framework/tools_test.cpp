/*
 * Checks the small framework tools at their edges: rounding, random bounds, angles, colour texts
 * and delayed calls. The fixture's TestWorld supplies the random source and the clock, so a draw
 * can be fixed in advance and time moves on through Wait.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/scene/scene_object.h"
#include "framework/tools/angle_tools.h"
#include "framework/tools/color_tools.h"
#include "framework/tools/my_tool.h"
#include "framework/tools/random_tools.h"
#include "framework/tools/time_tools.h"
#include "support/test_world.h"

using namespace RVFramework;

namespace {

struct ToolsTest : testing::Test, TestWorld {};

TEST_F(ToolsTest, TimesAndRounding) {
    EXPECT_EQ(MyTool::TimeFormat(3661), "01:01:01");
    EXPECT_EQ(MyTool::TimeFormat(360'059), "100:00:59");
    // Halves round away from zero in both directions.
    EXPECT_EQ(MyTool::ToIntMidpointRounding(2.5f), 3);
    EXPECT_EQ(MyTool::ToIntMidpointRounding(-0.5f), -1);
}

TEST_F(ToolsTest, DrawsKeepTheirBounds) {
    // The two rigged draws sit on either side of a chance of 30: drawing 30 still succeeds, 31
    // fails.
    random.Rig(1, 100, 30);
    random.Rig(1, 100, 31);
    EXPECT_TRUE(MyTool::RandomSucess_100(30));
    EXPECT_FALSE(MyTool::RandomSucess_100(30));

    std::set<int> drawn;
    // The upper bound is exclusive, so only 3 and 4 may turn up; equal bounds return that number.
    for (int i = 0; i < 200; ++i) {
        drawn.insert(RandomTools::GetRandomInt(3, 5));
    }
    EXPECT_EQ(drawn, (std::set{3, 4}));
    EXPECT_EQ(RandomTools::GetRandomInt(7, 7), 7);
    EXPECT_THROW(RandomTools::GetRandomInt(8, 7), std::invalid_argument);
}

TEST_F(ToolsTest, AShuffleKeepsEveryElement) {
    const std::vector sorted{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector shuffled = sorted;
    EXPECT_NE(MyTool::ListRandom(shuffled), sorted);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(sorted));
    EXPECT_TRUE(MyTool::HasCommonElements(sorted, {9, 8}));
    EXPECT_FALSE(MyTool::HasCommonElements(sorted, {9}));
}

TEST_F(ToolsTest, AnglesGoCounterClockwiseAndTurnTheShorterWay) {
    EXPECT_FLOAT_EQ(AngleTools::GetAngle({0, 2}), 90);
    EXPECT_FLOAT_EQ(AngleTools::GetAngle({0, -1}), 270);
    EXPECT_FLOAT_EQ(AngleTools::GetAngle({0, 0}), 0);
    EXPECT_TRUE(AngleTools::IsLeft(-180));
    EXPECT_FALSE(AngleTools::IsLeft(90) || AngleTools::IsLeft(270));
    // From 10 to 350 the short way is 20 degrees down, so a step of 5 gives 5. From 358 it leads
    // up through 360 to 3. A target nearer than the step is reached exactly.
    EXPECT_FLOAT_EQ(AngleTools::CalculateNewAngle(10, 350, 5), 5);
    EXPECT_FLOAT_EQ(AngleTools::CalculateNewAngle(358, 10, 5), 3);
    EXPECT_FLOAT_EQ(AngleTools::CalculateNewAngle(100, 102, 5), 102);
}

TEST_F(ToolsTest, AColourTextBeginsWithItsAlpha) {
    EXPECT_EQ(ColorTools::ToColor(" FF0000ff "), (Color{0, 0, 1, 1}));
    // Six digits leave the leading alpha byte zero, so this red is fully transparent. Nine digits
    // no longer fit 32 bits.
    EXPECT_EQ(ColorTools::ToColor("FF0000"), (Color{1, 0, 0, 0}));
    EXPECT_THROW(ColorTools::ToColor("#FF0000"), std::invalid_argument);
    EXPECT_THROW(ColorTools::ToColor("1FFFFFFFF"), std::out_of_range);
}

TEST_F(ToolsTest, ADelayedCallComesWhileTheGameIsPaused) {
    // With the clock's scale at zero, only a delay that ignores scaling can ever end.
    world->clock.scale = 0;
    int calls = 0;
    NewObject("owner").Add<Component>().StartSequence(Tools::DelayCallback(0.5f, [&] { ++calls; }));
    Wait(0.4f);
    EXPECT_EQ(calls, 0);
    Wait(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
