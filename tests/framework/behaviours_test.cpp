/*
 * Checks small scene behaviours: sprite outline, canvas scaling, fading, camera following and an
 * on-screen stick. Tests build objects, let the world step or call the behaviour directly, and
 * read the result from the component it drives. The camera and the stick also use NoticeTool, the
 * first to receive a target and the second to announce when it is held.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/behaviours/canvus_settings.h"
#include "framework/behaviours/dynamic_stick.h"
#include "framework/behaviours/fade.h"
#include "framework/behaviours/follow_target.h"
#include "framework/behaviours/sprite_outline.h"
#include "support/test_world.h"

using namespace RVFramework;

namespace {

struct BehavioursTest : testing::Test, TestWorld {
    Camera& camera = NewObject("camera").Add<Camera>();
    SceneObject& object = NewObject("object");
};

TEST_F(BehavioursTest, AnOutlineReachesThePictureAndIsWrittenOnlyOnAChange) {
    assets.pictures["items/outlined"] = Vec2(64);
    object.size = Vec2(1);
    auto& image = object.Add<Image>("items/outlined");
    auto& outline = object.Add<SpriteOutline>();
    outline.Reset();
    outline.outlineColor = kBlack;
    outline.directions.left = false;
    Step();
    // Reads the shape as drawn, which shows that the values got through the image to the renderer.
    const auto drawn = std::get<SpriteShape>(world->Draw().at(0).shape);
    EXPECT_EQ(drawn.material, Material::Outline);
    EXPECT_EQ(drawn.outline, (OutlineStyle{.color = kBlack, .left = false}));

    // Emptying the map turns it into a detector: any value written by the next step would
    // reappear, and with no change none may.
    image.materialValues.clear();
    Step();
    EXPECT_TRUE(image.materialValues.empty());
}

TEST_F(BehavioursTest, AnOutlineSwitchedOffFromTheStartIsTransparent) {
    assets.pictures["items/outlined"] = Vec2(64);
    const Template outlined{"outlined", [](SceneObject& root) {
                                root.Add<Image>("items/outlined");
                                // Switched off while the template is built, so the outline is
                                // never seen enabled.
                                root.Add<SpriteOutline>().SetEnabled(false);
                            }};
    const auto& image = Instantiate(outlined, Vec3(0)).Get<Image>();
    EXPECT_EQ(image.materialValues.at("_OutlineColor"), Vec4(0));
    // Direction flags are written as 1 in the first component even though the colour hides them.
    EXPECT_EQ(image.materialValues.at("_Top"), Vec4(1, 0, 0, 0));
}

TEST_F(BehavioursTest, OnlyAScreenTallerThanTheReferenceFollowsItsHeight) {
    // The reference ratio of height to width is 1920/1080, about 1.78. 1200/540 is 2.22 and gives
    // 1; 960/540 equals the reference and 300/540 is below it, so both keep 0.5.
    for (const auto& [height, weight] : {std::pair{1200.f, 1.f}, {960.f, 0.5f}, {300.f, 0.5f}}) {
        device.screen = {540, height};
        auto& scaler = NewObject("canvas").Add<CanvasScaler>(Vec2(1080, 1920));
        scaler.Object().Add<RVCanvusSettings>();
        EXPECT_EQ(scaler.matchWidthOrHeight, weight) << height;
    }
}

TEST_F(BehavioursTest, AFadeRunsInRealTime) {
    world->clock.scale = 0;
    const Image& logo = object.AddChild().Add<Image>();
    auto& fade = object.Add<RVFade>();
    // The target alpha comes first, then the duration. A duration of 0 applies at once, without a
    // step, and reaches images on children.
    fade.Fade(0, 0);
    EXPECT_EQ(logo.FadeAlpha(), 0);
    fade.Fade(1, 1);
    Wait(0.5f);
    EXPECT_NEAR(logo.FadeAlpha(), 0.5f, 0.05f);
    Wait(0.6f);
    EXPECT_EQ(logo.FadeAlpha(), 1);
}

TEST_F(BehavioursTest, TheCameraZoomsOnceGlidesAndReturnsWhenItsTargetIsGone) {
    camera.Object().Add<FollowTarget>();
    object.localPosition = {100, 0, 0};
    Step();
    FollowTarget::GlobalSetTarget(object);
    // A repeated call must not zoom again; the size goes from 5 to 3.5 a single time.
    FollowTarget::GlobalSetTarget(object);
    Step();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 3.5f);
    // One step covers 15 of the 100 units, so the camera glides instead of jumping.
    EXPECT_FLOAT_EQ(camera.Object().Position().x, 15);

    object.DestroyNow();
    Step();
    // Losing the target restores both size and position within one step.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5);
    EXPECT_EQ(camera.Object().Position(), Vec3(0));
}

TEST_F(BehavioursTest, ATargetFromTheBusIsFollowedWithoutZoom) {
    auto& follow = camera.Object().Add<FollowTarget>();
    object.localPosition = {3, 4, 0};
    NoticeTool::Broadcast(NoticeEnum::FLAG, {&object});
    follow.UpdateToTarget(0);
    // A direct update goes the whole way at once. Depth is set to -10 and not taken from the
    // target, which lies at 0.
    EXPECT_EQ(camera.Object().Position(), Vec3(3, 4, -10));
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5);
}

struct ControlListener : Component {
    // Keeps the first argument of each notice in order, so that extra or missing notices show up
    // as well as wrong ones.
    void Hear(const NoticeArgs& objects) { held.push_back(objects.Get<bool>(0)); }
    std::vector<bool> held;
};

TEST_F(BehavioursTest, TheStickFollowsOnlyItsOwnPointerAndStaysWithinItsRadius) {
    auto& listener = object.Add<ControlListener>();
    NoticeTool::RegisterNotice(NoticeEnum::HANDLE_CONTROL, &listener, &ControlListener::Hear);
    // The template fills in the parts and the radius while the object is being built, so the stick
    // is complete by the time Instantiate returns.
    const Template joystick{"joystick", [](SceneObject& root) {
                                auto& built = root.Add<RVdynamicstick>();
                                built.rect = root;
                                built.bg = root.AddChild();
                                built.stick = root.AddChild();
                                built.radius = 50;
                            }};
    auto& stick = Instantiate(joystick, Vec3(0)).Get<RVdynamicstick>();
    EXPECT_FALSE(stick.bg->IsShown());

    stick.OnPress({1, {100, 100}});
    stick.OnDrag({1, {125, 100}});
    // 25 units to the right of the press, divided by the radius of 50.
    EXPECT_EQ(stick.GetPos(), Vec2(0.5f, 0));
    stick.OnDrag({1, {400, 500}});
    stick.OnDrag({2, {0, 0}});
    stick.OnRelease({2, {0, 0}});
    // The offset (300, 400) has length 500, so it is cut to the unit direction (0.6, 0.8). Pointer
    // 2 neither moves nor releases the stick.
    EXPECT_TRUE(Approximately(stick.GetPos(), Vec2(0.6f, 0.8f)));
    EXPECT_TRUE(stick.bg->IsShown());

    stick.OnRelease({1, {0, 0}});
    EXPECT_FALSE(stick.bg->IsShown());
    // One notice for the press and one for the release; drags and the other pointer send none.
    EXPECT_THAT(listener.held, testing::ElementsAre(true, false));
}

}  // namespace
