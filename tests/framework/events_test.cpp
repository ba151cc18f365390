/*
 * Checks the two notice buses: order of delivery, changes during a broadcast, failing handlers and
 * typed arguments. Three listeners join the same event in the order a, b, c and append to one
 * shared string, so its text shows who was called and in what order. Handlers are registered as an
 * object with a method, and that pair identifies a registration.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "framework/events/notice_tool.h"
#include "framework/events/notice_ui.h"
#include "framework/tools/my_tool.h"
#include "support/test_world.h"
#include "tables/frame_data.h"

using RVFramework::NoticeTool;
using RVGame::NoticeID;
using RVGame::NoticeUI;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

constexpr NoticeEnum kEvent = NoticeEnum::FRAME_DEL;

struct Listener : Component {
    explicit Listener(std::string& heard) : heard(heard) {}

    void Hear() {
        heard += Object().name;
        // Runs after the name is written, so a listener that throws or unregisters here still
        // leaves its mark.
        if (then) then();
    }
    void HearToo() { heard += "!"; }
    // Handlers may also take the event and its arguments. Get throws on a wrong type or a missing
    // position, which happens inside the handler.
    void ReadMessage(NoticeEnum, const NoticeArgs& objects) {
        if (objects.Get<FrameEnum>(0) == FrameEnum::UI_Message) heard += objects.Get<std::string>(1);
    }
    void Join() { NoticeTool::RegisterNotice(kEvent, this, &Listener::Hear); }
    void Leave() { NoticeTool::UnRegisterNotice(kEvent, this, &Listener::Hear); }

    std::string& heard;
    std::function<void()> then;
};

struct EventsTest : testing::Test, TestWorld {
    std::string heard;
    Listener& a = NewObject("a").Add<Listener>(heard);
    Listener& b = NewObject("b").Add<Listener>(heard);
    Listener& c = NewObject("c").Add<Listener>(heard);

    EventsTest() {
        a.Join();
        b.Join();
        c.Join();
    }

    // Takes the string and leaves it empty, so each call returns the hearers of one broadcast
    // alone.
    std::string Hearers() {
        NoticeTool::Broadcast(kEvent);
        return std::exchange(heard, {});
    }
};

TEST_F(EventsTest, TheLastRegisteredHearsFirstAndEachMethodOfAnObjectCountsOnce) {
    a.Join();
    NoticeTool::RegisterNotice(kEvent, &a, &Listener::HearToo);
    // Joining again neither doubles a nor moves it forward. HearToo is a separate registration
    // and, being the newest, comes first.
    EXPECT_EQ(Hearers(), "!cba");
    // Leave drops Hear but not HearToo, and destroying b ends its registration without a call to
    // Leave.
    a.Leave();
    b.Object().DestroyNow();
    EXPECT_EQ(Hearers(), "!c");
}

TEST_F(EventsTest, HandlersMayChangeTheListDuringABroadcast) {
    c.then = [&] {
        c.Leave();
        b.Leave();
        NoticeTool::RegisterNotice(kEvent, &a, &Listener::HearToo);
    };
    // c runs first. b is removed before its turn and is skipped, while the handler just added
    // waits for the next broadcast.
    EXPECT_EQ(Hearers(), "ca");
    EXPECT_EQ(Hearers(), "!a");

    b.then = &NoticeTool::UnRegisterAll;
    // Makes b the newest, so it clears the list before the others are reached.
    b.Join();
    EXPECT_EQ(Hearers(), "b");
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(EventsTest, AFailingHandlerIsLoggedAndTheRestStillHear) {
    b.then = [] { throw std::runtime_error("broken"); };
    EXPECT_EQ(Hearers(), "cba");
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("broken")));
}

TEST_F(EventsTest, EqualNumbersOfOtherEnumerationsOrOnTheOtherBusAreOtherEvents) {
    NoticeUI::RegisterNotice(NoticeID::EXITGAME, &a, &Listener::HearToo);
    NoticeTool::Broadcast(FrameEnum::UI_Store);
    NoticeTool::Broadcast(NoticeID::EXITGAME);
    EXPECT_EQ(heard, "");
    NoticeUI::Broadcast(NoticeID::EXITGAME);
    EXPECT_EQ(heard, "!");
}

TEST_F(EventsTest, ArgumentsArriveTypedAndWrongOnesFailInsideTheHandler) {
    NoticeTool::RegisterNotice(NoticeEnum::FRAME_ADD, &a, &Listener::ReadMessage);
    MyTool::ShowMessage("one ");
    // Prepending moves the text to position 1, where ReadMessage looks for it.
    NoticeTool::Broadcast(NoticeEnum::FRAME_ADD, NoticeArgs{"two"}.Prepended(FrameEnum::UI_Message));
    NoticeTool::Broadcast(NoticeEnum::FRAME_ADD, {2, "not a frame kind"});
    NoticeTool::Broadcast(NoticeEnum::FRAME_ADD, {FrameEnum::UI_Message});
    EXPECT_EQ(heard, "one two");
    // One for a plain 2 where an enumeration value is wanted, one for the missing text.
    EXPECT_EQ(log.errors.size(), 2u);
}

}  // namespace
