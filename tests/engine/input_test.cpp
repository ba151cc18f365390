/*
 * Feeds raw pointer, wheel and key events to the input system and checks who hears them. The
 * fixture's listeners append a word to one shared string, so a test compares both which handlers
 * ran and in what order. Events wait until the next Step, and Gesture empties the string after
 * reading it, so each gesture is judged alone. Interface panels come before the card and the swipe
 * recogniser.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/input/swipe_gesture.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "support/test_world.h"

namespace {

using Kind = InputEvent::Kind;

// A card in the middle of the screen, a swipe recogniser, and a canvas for each test to fill.
struct Pointer : testing::Test, TestWorld {
    Pointer() {
        NewObject("camera").Add<Camera>();
        canvas.Add<CanvasScaler>(Vec2(540, 960));
        card.Add<Collider>(Vec2(4));
        card.Add<Button>().onClick.Add(Noting("card "));
        auto& swipe = NewObject("swipe").Add<SwipeGesture>();
        swipe.onBegin.Add(Noting("swipe "));
        swipe.onUp.Add(Noting("up "));
        swipe.onLeft.Add(Noting("left "));
        swipe.onDown.Add(Noting("down "));
        Step();
    }

    // Keeps the pointer, not a copy of the text, so pass string literals.
    std::function<void()> Noting(const char* what) {
        return [this, what] { heard += what; };
    }

    static SceneObject& Panel(SceneObject& parent, Vec2 size) {
        SceneObject& panel = parent.AddChild();
        panel.size = size;
        panel.Add<Image>().blocksPointer = true;
        return panel;
    }

    // A whole gesture that reaches the game between two steps, and what was heard of it.
    std::string Gesture(Vec2 move, Kind end = Kind::Release, Vec2 from = {270, 480}) {
        Input::Current().Feed({Kind::Press, from});
        Input::Current().Feed({Kind::Move, from + move / 2.f});
        Input::Current().Feed({end, from + move});
        // All three events fall into the first of these steps, so none may be lost when they
        // arrive together. The other steps give delayed reactions time to show.
        Step(6);
        return std::exchange(heard, {});
    }

    SceneObject& canvas = NewObject("canvas");
    SceneObject& card = NewObject("card");
    std::string heard;
};

TEST_F(Pointer, AWobbleIsATapAndNoGestureSpoilsTheNext) {
    EXPECT_EQ(Gesture({7, -8}), "card ");
    EXPECT_EQ(Gesture({10, -300}), "swipe up ");
    EXPECT_EQ(Gesture({-260, 40}), "swipe left ");
    // A cancelled swipe has begun but never reports a direction.
    EXPECT_EQ(Gesture({0, -300}, Kind::Cancel), "swipe ");
    // Ending on a move leaves the press open. The next press must still count as a fresh tap.
    EXPECT_EQ(Gesture({0, 0}, Kind::Move), "");  // its release is lost
    EXPECT_EQ(Gesture({0, 0}), "card ");
}

TEST_F(Pointer, ASwipeTakenBackToItsStartHasNoDirection) {
    card.Hide();
    Input::Current().Feed({Kind::Press, {270, 480}});
    Input::Current().Feed({Kind::Move, {270, 300}});
    // The finger ends only (1, 3) from its start. The swipe began on the way, but the net movement
    // is too small to name a direction.
    Input::Current().Feed({Kind::Release, {271, 483}});
    Step(6);
    EXPECT_EQ(heard, "swipe ");
}

TEST_F(Pointer, TheTopmostInterfaceTakesThePressAndTheBoardSeesNothing) {
    SceneObject& button = Panel(canvas, Vec2(100));
    button.Add<Button>().onClick.Add(Noting("button "));
    // This panel has no button of its own, so a press on it goes to the button it lies in.
    Panel(button, Vec2(20));
    EXPECT_EQ(Gesture({0, 0}), "button ");
    EXPECT_EQ(Gesture({0, -300}), "");

    // Added later, the shade covers the button and swallows the press, until the higher layer
    // lifts the button above it.
    SceneObject& shade = Panel(canvas, Vec2(2000));
    EXPECT_EQ(Gesture({0, 0}), "");
    button.layer = 1;
    EXPECT_EQ(Gesture({0, 0}), "button ");
    button.Hide();
    shade.Hide();
    EXPECT_EQ(Gesture({0, 0}), "") << "the second half of a double tap on the button";
    // After half a second the card accepts taps again.
    Step(kStepsPerSecond / 2);
    EXPECT_EQ(Gesture({0, 0}), "card ");
}

TEST_F(Pointer, AListScrollsWithinItsEndsAndHidesWhatItClips) {
    card.Hide();
    // The window covers y from 330 to 630, while the content hangs from its top edge down to 1130.
    // A press at 700 is therefore on the row but outside the clip, and is ignored.
    SceneObject& window = Panel(canvas, Vec2(300));
    window.clipsChildren = true;
    SceneObject& content = Panel(window, {300, 800});
    content.Anchor({0.5f, 1});
    content.pivot = {0.5f, 1};
    content.Add<Button>().onClick.Add(Noting("row "));
    window.Add<ScrollView>().content = content;

    EXPECT_EQ(Gesture({3, 3}), "row ");
    EXPECT_EQ(Gesture({0, 0}, Kind::Release, {270, 700}), "");
    EXPECT_EQ(Gesture({0, -100}), "");
    const float coasted = content.localPosition.y;
    // The drag itself moves the list by 100; anything beyond that is coasting.
    EXPECT_GT(coasted, 100);
    EXPECT_EQ(Gesture({0, 0}), "row ");
    EXPECT_EQ(content.localPosition.y, coasted) << "a touch catches the coasting list";
    Input::Current().Feed({Kind::Wheel, {270, 480}, -50});
    Step();
    // The wheel would push past the end, so the list stops at 800 - 300 = 500.
    EXPECT_EQ(content.localPosition.y, 500);
}

TEST_F(Pointer, AKeyIsDownForOneStepUnlessAnOverlayHasTheInput) {
    Input::Current().Feed({.kind = Kind::KeyDown, .key = KeyCode::A});
    Step();
    EXPECT_TRUE(Input::KeyDown(KeyCode::A));
    EXPECT_FALSE(Input::KeyDown(KeyCode::D));
    Step();
    EXPECT_FALSE(Input::KeyDown(KeyCode::A));

    // The key is discarded, not merely delayed, for the step in which an overlay holds the input.
    Input::Current().captured = true;
    Input::Current().Feed({.kind = Kind::KeyDown, .key = KeyCode::A});
    Step();
    EXPECT_FALSE(Input::KeyDown(KeyCode::A));
}

}  // namespace
