/*
 * Exercises the frame system without the rest of the game: requests go in through RVFrame, MyTool
 * or a NoticeTool broadcast, and the tests look at what RVFrameManager holds. Closing takes effect
 * in two stages, since a frame stops counting as open at once but its object goes some steps
 * later. This is why the tests step or wait between a request and a count of objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/frames/frames.h"
#include "content/kit/stage.h"
#include "engine/motion/animator.h"
#include "framework/events/notice_tool.h"
#include "framework/tools/my_tool.h"
#include "play/game.h"
#include "screens/frames/rv_frame_manager.h"

using RVFramework::NoticeTool;
using testing::ElementsAre;

namespace {

// Registers the frames and builds just a camera and a canvas with the manager on it, so an
// unrelated screen cannot add frames or texts to the counts.
void InstallFramesAlone(World& world) {
    RegisterFrames(world.resources);
    kit::MainCamera(world.Root());
    kit::Canvas(world.Root(), layer::kFrames).Add<RVFrameManager>();
}

struct Frames : testing::Test {
    RVFrameManager& Manager() { return *RVFrameManager::GetShared(); }
    // Counts objects, so a frame that is still closing is included, although HaveFrame already
    // denies it.
    std::size_t FrameCount() { return Manager().Object().FindAll<RVFrame>().size(); }

    Game game{{.install = InstallFramesAlone}};
};

TEST_F(Frames, LayersStayInOrderWhicheverOpensFirst) {
    // The message is opened first on purpose: the layers must line up by their own order and not
    // by the order of the requests.
    MyTool::ShowMessage("hello");
    RVFrame::ShowFrame(FrameEnum::UI_Start);
    RVFrame::ShowFrame(FrameEnum::UI_Store);

    std::vector<std::string> names;
    for (const SceneObject* child : Manager().Object().Children()) {
        names.push_back(child->name);
    }
    EXPECT_THAT(names, ElementsAre("layer01", "layer02", "layer03"));
}

TEST_F(Frames, TheFirstMessageToCloseClosesThemAll) {
    MyTool::ShowMessage("first");
    game.Wait(1);
    MyTool::ShowMessage("second");
    // The second message is 0.9 seconds old here and the first 1.9. At 2.1 seconds the first runs
    // out and takes the second along, which is just 1.1 seconds old.
    game.Wait(0.9f);
    EXPECT_TRUE(game.Shows("first") && game.Shows("second"));
    game.Wait(0.2f);
    EXPECT_EQ(FrameCount(), 0u);
}

TEST_F(Frames, AFrameOpenedWhileItsKindIsClosingStays) {
    MyTool::ShowMessage("old");
    RVFrame::HideFrame(FrameEnum::UI_Message);
    // The kind is free again at once while the old object still exists, so a new message can open
    // beside it.
    EXPECT_FALSE(Manager().HaveFrame(FrameEnum::UI_Message));
    EXPECT_EQ(FrameCount(), 1u);

    MyTool::ShowMessage("new");
    game.Step(2);
    // The delayed removal must hit the old object and spare the new one of the same kind.
    EXPECT_THAT(game.Texts(), ElementsAre("new"));
}

TEST_F(Frames, ClosesAllOrAllButOneKind) {
    for (const FrameEnum kind : {FrameEnum::UI_Start, FrameEnum::UI_Store, FrameEnum::UI_Language}) {
        RVFrame::ShowFrame(kind);
    }
    NoticeTool::Broadcast(NoticeEnum::FRAME_DEL_ALL_Except, {FrameEnum::UI_Store});
    game.Step(2);
    EXPECT_EQ(FrameCount(), 1u);
    EXPECT_TRUE(game.Find("UI_Store"));

    RVFrame::HideAllFrame();
    game.Step(2);
    EXPECT_EQ(FrameCount(), 0u);
}

TEST_F(Frames, AFaultyRequestOpensNothing) {
    // Broadcasts without arguments must be ignored without an error being logged.
    NoticeTool::Broadcast(NoticeEnum::FRAME_ADD);
    NoticeTool::Broadcast(NoticeEnum::FRAME_DEL);
    EXPECT_TRUE(game.log.errors.empty());

    // Replaces the store's prefab with an object that carries no RVFrame, so the request fails
    // after the prefab has been found. The path is logged and the object does not stay.
    game.world->resources.Register("Prefabs/UI/UI_Store", Template{"NoFrame", [](SceneObject&) {}});
    RVFrame::ShowFrame(FrameEnum::UI_Store);
    EXPECT_THAT(game.log.errors, ElementsAre("Prefabs/UI/UI_Store"));
    RVFrame::ShowFrame(FrameEnum::None);
    game.Step();
    EXPECT_EQ(Manager().GetLayer(), 0);
    EXPECT_FALSE(game.Find("NoFrame"));
}

TEST_F(Frames, AnAnimationReportsItsEnd) {
    struct Listener : RVFrame {
        void OnAfterAnimation(FrameAniType type) override { heard.push_back(type); }
        std::vector<FrameAniType> heard;
    };
    game.world->resources.Register("Clips/Leave", AnimationClip{.length = 0.5f});
    auto& frame = NewObject("Frame").Add<Listener>();
    // Gives the frame its kind by hand, since it was not opened through the manager.
    frame.PreInit({FrameEnum::UI_Store});

    EXPECT_EQ(frame.AnimationPlay("Clips/Leave", FrameAniType::Out), 0.5f);
    game.Wait(0.4f);
    EXPECT_TRUE(frame.heard.empty());
    game.Wait(0.2f);
    // The clip lasts 0.5 seconds: nothing is heard at 0.4, and exactly one report at 0.6.
    EXPECT_THAT(frame.heard, ElementsAre(FrameAniType::Out));
}

}  // namespace
