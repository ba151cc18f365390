// The small behaviours that move or reword their object.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/effects/coin_fly.h"
#include "engine/scene/scene_object.h"
#include "screens/widgets/base_button_ex.h"
#include "screens/widgets/icon.h"
#include "screens/widgets/move_curve.h"
#include "screens/widgets/text_spacing.h"
#include "support/test_world.h"

namespace {

TEST(Widgets, AnIconKeepsPulsingWithinItsBounds) {
    TestWorld test;
    SceneObject& icon = NewObject("Icon");
    icon.localScale = {0.65f, 0.65f, 1};
    icon.Add<Icon>();
    // Lets the pulse run for a while first, so that the measured range shows a lasting swing and
    // not just its start.
    test.Step(300);
    std::vector<float> scales;
    // The 130 steps have to take in both turning points, 0.015 below and above the initial 0.65.
    for (int step = 0; step < 130; ++step) {
        test.Step();
        scales.push_back(icon.localScale.x);
    }
    EXPECT_NEAR(std::ranges::min(scales), 0.635f, 0.001f);
    EXPECT_NEAR(std::ranges::max(scales), 0.665f, 0.001f);
}

TEST(Widgets, TheStartButtonsGoByTheDeviceUntilALanguageIsStored) {
    TestWorld test;
    test.device.language = SystemLanguage::ChineseTraditional;
    SceneObject& buttons = NewObject("Buttons");
    // Hidden while it is put together, so both texts are wired before the component is first
    // shown.
    buttons.Hide();
    auto& wording = buttons.Add<BaseButtonEx>();
    wording.startText = buttons.AddChild().Add<Text>();
    wording.endlessText = buttons.AddChild().Add<Text>();
    buttons.Show();
    EXPECT_EQ(wording.startText->GetText(), "開始遊戲");

    buttons.Hide();
    // The stored language outranks the device's, but the wording is chosen on showing, hence the
    // Hide and Show around this line.
    test.saves.guarded.SetInt("Language", 2);
    buttons.Show();
    EXPECT_EQ(wording.endlessText->GetText(), "Endless");
}

TEST(Widgets, SpacingMovesEachCharacterByItsIndex) {
    std::vector<Glyph> glyphs(3);
    TextSpacing().ModifyMesh(glyphs);
    EXPECT_EQ(glyphs.front().pen.x, 0);
    // The third glyph has index 2 and moves by 3, which is 1.5 for each index; the first stays at
    // 0.
    EXPECT_EQ(glyphs.back().pen.x, 3);
}

TEST(Widgets, ARewardOnItsCurveIsRemovedAtTheCoinCounter) {
    TestWorld test;
    SceneObject& counter = NewObject("Counter");
    counter.tag = kCoinPosTag;
    counter.Add<Collider>(Vec2(0.5f));
    // A Ref can still be asked after its object is destroyed, and then it reads as false.
    const Ref<SceneObject> reward = NewObject("Reward");
    reward->localPosition = {2, -3, 0};
    reward->Add<Collider>(Vec2(0.1f), true);
    reward->Add<MoveCurve>();
    test.Step(3);
    EXPECT_FALSE(reward);
}

}  // namespace
